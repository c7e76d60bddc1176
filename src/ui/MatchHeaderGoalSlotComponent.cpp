/*
 * Draws one match goal as an item icon with the amount still missing, and swaps that amount for a
 * check mark once the goal is met. Start resolves the child widgets, subscribes to the goal events
 * and draws the first state; after that, events carrying this slot's goalId cause a redraw or the
 * closing pulse. The numbers are read from the match service at each redraw, not from the event.
 * The owner has to set goalId before Start, which looks the icon up only there.
 */
#include "ui/MatchHeaderGoalSlotComponent.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UIAnimationHelper.hpp"
#include "framework/inventory/ItemDefinition.hpp"
#include "framework/messaging/EventBus.hpp"
#include "game/GameDefinitions.hpp"
#include "game/services/MatchService.hpp"
#include "ui/UiContext.hpp"

#include <string>

namespace maz {

void MatchHeaderGoalSlotComponent::Start() {
    imageResource = gameObject().FindDotted<Image>("ImageResource");
    textAmount = gameObject().FindDotted<Text>("BackgroundAmount.Amount");
    imageChecked = gameObject().FindDotted("BackgroundAmount.Image");
    UiContext* ctx = UiContext::Of(scene());
    if (ctx && ctx->eventBus) {
        _events = &ctx->eventBus->Dispatcher();
        _subscriptions +=
            _events->Subscribe<MatchGoalUpdatedEvent>(this, &MatchHeaderGoalSlotComponent::OnGoalUpdated);
        _subscriptions +=
            _events->Subscribe<MatchGoalFinishedEvent>(this, &MatchHeaderGoalSlotComponent::OnGoalFinished);
    }
    const ItemDefinition* def =
        ctx && ctx->definitions ? ctx->definitions->itemDefinitionCollection.FindById(goalId) : nullptr;
    if (Image* icon = imageResource.Get(); icon && def) icon->sprite = Resources::LoadSprite(def->image);
    UpdateAmount();
}

void MatchHeaderGoalSlotComponent::OnDestroy() {
    // Without an event bus in Start nothing was subscribed, so there is nothing to release.
    if (!_events) return;
    _subscriptions.Clear();
    _events = nullptr;
}

void MatchHeaderGoalSlotComponent::UpdateAmount() {
    UiContext* ctx = UiContext::Of(scene());
    const MatchGoal* goal = ctx && ctx->matchService ? ctx->matchService->FindGoal(goalId) : nullptr;
    if (!goal) return;
    // With 3 of 5 collected the text reads 2; at 5 of 5 or beyond it is hidden, so a zero or
    // negative count is not seen.
    const bool open = goal->numCollected < goal->numRequired;
    if (Text* amount = textAmount.Get()) {
        amount->gameObject().SetActive(open);
        amount->SetText(std::to_string(goal->numRequired - goal->numCollected));
    }
    if (GameObject* check = imageChecked.Get()) check->SetActive(!open);
}

void MatchHeaderGoalSlotComponent::OnGoalUpdated(const MatchGoalUpdatedEvent& e) {
    if (e.goalId == goalId) UpdateAmount();
}

void MatchHeaderGoalSlotComponent::OnGoalFinished(const MatchGoalFinishedEvent& e) {
    if (e.goalId == goalId)
        UIAnimationHelper::AnimatePulsate(&gameObject()).SetLoops(FinishedPulses, LoopType::Yoyo);
}

} // namespace maz
