/*
 * Builds and refreshes the header of a goal-based match from the match service, and separately
 * counts maze coins by their scene tag. Start finds the widgets, wires the cancel button,
 * subscribes to the match events and then reads the current state if a match is already running.
 * The event handlers carry no data onward: each one triggers a fresh read from the service, which
 * falls back to zero or an empty row when the service is absent. The coin text needs
 * ResetCoinCounter to run before UpdatePanel, since the first sets the total that the second
 * subtracts from.
 */
#include "ui/MatchHeaderPanelComponent.hpp"

#include "engine/core/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/ProgressBar.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UIAnimationHelper.hpp"
#include "framework/messaging/CommandBus.hpp"
#include "framework/messaging/EventBus.hpp"
#include "framework/utilities/Tags.hpp"
#include "game/PopupMessages.hpp"
#include "game/services/MatchService.hpp"
#include "ui/MatchHeaderGoalSlotComponent.hpp"
#include "ui/MatchHeaderVideoStarComponent.hpp"
#include "ui/UiContext.hpp"

namespace maz {

namespace {

MatchService* Match(Scene& scene) {
    UiContext* ctx = UiContext::Of(scene);
    return ctx ? ctx->matchService : nullptr;
}

// Lays the new slots or stars out in a centred row (the panels have no layout of their own).
void LayOutRow(const std::vector<GameObject*>& items) {
    // Offsets are measured from the middle of the row. Three items 100 wide have a spacing of 116
    // and land at -116, 0 and 116; two of them land at -58 and 58. An item without a RectTransform
    // is skipped but still takes up its place in the row.
    const float n = static_cast<float>(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        auto* rect = items[i]->GetComponent<RectTransform>();
        if (!rect) continue;
        const float spacing = rect->sizeDelta().x + 16;
        rect->SetAnchoredPosition({(static_cast<float>(i) - (n - 1) / 2) * spacing, 0});
    }
}

} // namespace

void MatchHeaderPanelComponent::Start() {
    buttonCancel = gameObject().FindDotted("Background.ButtonCancel");
    textTurns = gameObject().FindDotted<Text>("Background.TextTurns");
    panelGoals = gameObject().FindDotted("Background.PanelGoals");
    panelStars = gameObject().FindDotted("Background.PanelStars");
    _coinProgress = gameObject().FindDotted<Text>("CoinProgress");
    progressBar = gameObject().FindDotted<ProgressBar>("Background.ProgressBar");
    if (GameObject* cancel = buttonCancel.Get())
        if (auto* button = cancel->GetComponent<Button>()) {
            Ref<GameObject> target(cancel);
            Ref<MatchHeaderPanelComponent> self(this);
            // A click during the running pulse is ignored, so one press sends one command. The
            // handles are tested again when the pulse ends because the header can be gone by then.
            button->onClick.AddListener([self, target] {
                if (!self || !target || Tween::IsTweening(target.Get())) return;
                UIAnimationHelper::OnComplete(UIAnimationHelper::AnimateButton(target.Get()), [self] {
                    if (!self) return;
                    if (UiContext* ctx = UiContext::Of(self->scene()); ctx && ctx->commandBus)
                        ctx->commandBus->Dispatch(ShowMatchCancelPopupCommand());
                });
            });
        }
    UiContext* ctx = UiContext::Of(scene());
    if (ctx && ctx->eventBus) {
        _events = &ctx->eventBus->Dispatcher();
        _subscriptions +=
            _events->Subscribe<MatchStartedEvent>(this, &MatchHeaderPanelComponent::OnMatchStarted);
        _subscriptions +=
            _events->Subscribe<MatchGoalUpdatedEvent>(this, &MatchHeaderPanelComponent::OnGoalUpdated);
        _subscriptions +=
            _events->Subscribe<MatchTurnsChangedEvent>(this, &MatchHeaderPanelComponent::OnTurnsChanged);
        _subscriptions +=
            _events->Subscribe<MatchVideosChangedEvent>(this, &MatchHeaderPanelComponent::OnVideosChanged);
    }
    // A match that began before this header subscribed will not announce its start again, so its
    // state is read here.
    MatchService* match = Match(scene());
    if (match && match->IsMatchRunning()) {
        SetupMatchGoals();
        SetupMatchStars();
        UpdateMatchTurns();
        UpdateMatchProgress(); // a header opened mid-match shows the progress so far
    }
}

void MatchHeaderPanelComponent::OnDestroy() {
    if (!_events) return;
    _subscriptions.Clear();
    _events = nullptr;
}

// Replaces the whole row: the old slots are destroyed before their handles are dropped, since the
// map is the only record of them. If there is no match service, goal list or slot template, the
// row stays empty.
void MatchHeaderPanelComponent::SetupMatchGoals() {
    for (auto& [id, slot] : matchGoals)
        if (slot) scene().Destroy(slot.Get());
    matchGoals.clear();
    MatchService* match = Match(scene());
    const std::vector<MatchGoal>* goals = match ? match->GetGoals() : nullptr;
    if (!goals || !Scene::HasTemplate(goalSlotTemplate)) return;
    std::vector<GameObject*> row;
    for (const MatchGoal& goal : *goals) {
        GameObject* slot = scene().Instantiate(goalSlotTemplate, panelGoals.Get());
        if (!slot) continue;
        matchGoals[goal.goalId] = slot;
        row.push_back(slot);
        // The slot looks up its icon and its count by this id in its own Start, so the id has to
        // be in place before that runs.
        if (auto* c = slot->GetComponent<MatchHeaderGoalSlotComponent>()) c->goalId = goal.goalId;
    }
    LayOutRow(row);
}

// Makes one star per video the match allows at most, not per video left; UpdateMatchStars then
// decides which of them are lit. A missing service or template gives no stars.
void MatchHeaderPanelComponent::SetupMatchStars() {
    for (Ref<GameObject>& star : matchStars)
        if (star) scene().Destroy(star.Get());
    matchStars.clear();
    MatchService* match = Match(scene());
    const int count = match ? match->MaxVideos() : 0;
    std::vector<GameObject*> row;
    if (Scene::HasTemplate(starTemplate))
        for (int i = 0; i < count; ++i)
            if (GameObject* star = scene().Instantiate(starTemplate, panelStars.Get())) {
                matchStars.emplace_back(star);
                row.push_back(star);
            }
    LayOutRow(row);
    UpdateMatchStars();
}

// Lights the stars from the left: with 2 videos available out of 3, the stars at index 0 and 1 are
// lit and the one at index 2 is dark.
void MatchHeaderPanelComponent::UpdateMatchStars() {
    MatchService* match = Match(scene());
    const int available = match ? match->NumAvailableVideos() : 0;
    for (size_t i = 0; i < matchStars.size(); ++i)
        if (GameObject* star = matchStars[i].Get())
            if (auto* c = star->GetComponent<MatchHeaderVideoStarComponent>())
                c->SetStarActive(available >= static_cast<int>(i) + 1);
}

void MatchHeaderPanelComponent::UpdateMatchTurns() {
    MatchService* match = Match(scene());
    if (Text* t = textTurns.Get()) t->SetText(std::to_string(match ? match->NumAvailableTurns() : 0));
}

void MatchHeaderPanelComponent::UpdateMatchProgress() {
    MatchService* match = Match(scene());
    if (ProgressBar* bar = progressBar.Get()) bar->progress = match ? match->Progress() : 0.0f;
}

// Takes the coins now in the scene as the level's total, so it has to run after the level's coins
// exist and before one is collected.
void MatchHeaderPanelComponent::ResetCoinCounter() {
    maxCoinNumber = static_cast<int>(scene().FindAllWithTag(Tags::Coin).size());
    if (Text* t = _coinProgress.Get()) t->SetText("Coins collected: 0 / " + std::to_string(maxCoinNumber));
}

void MatchHeaderPanelComponent::UpdatePanel(bool /*coinCollected*/) {
    // Collected coins are derived, not counted: a total of 10 with 7 still tagged in the scene
    // gives 3. Repeated calls are therefore harmless, but a coin counts only once the tag search
    // no longer finds it.
    const int collected = maxCoinNumber - static_cast<int>(scene().FindAllWithTag(Tags::Coin).size());
    if (Text* t = _coinProgress.Get())
        t->SetText("Coins collected: " + std::to_string(collected) + " / " + std::to_string(maxCoinNumber));
}

void MatchHeaderPanelComponent::OnMatchStarted(const MatchStartedEvent&) {
    SetupMatchGoals();
    UpdateMatchStars();
    UpdateMatchTurns();
}

// Refreshes only the overall bar; each goal slot listens to the same event and updates its own
// number.
void MatchHeaderPanelComponent::OnGoalUpdated(const MatchGoalUpdatedEvent&) {
    UpdateMatchProgress();
}

void MatchHeaderPanelComponent::OnTurnsChanged(const MatchTurnsChangedEvent&) {
    UpdateMatchTurns();
}

void MatchHeaderPanelComponent::OnVideosChanged(const MatchVideosChangedEvent&) {
    UpdateMatchStars();
}

} // namespace maz
