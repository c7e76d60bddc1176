/*
 * Shows the outcome of a match and books its rewards through MatchService, plain or doubled. Start
 * finds the widgets, fills both reward rows up front and leaves just the plain panel active; a
 * rewarded-video event then only has to swap the panels. Either collect action books the reward
 * first, then sends the commands that hide the popup and bring up the world map. Widgets or
 * services that are absent are skipped, so a partial template still opens.
 */
#include "ui/MatchRewardPopupComponent.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "framework/messaging/EventBus.hpp"
#include "framework/screens/ScreenCommands.hpp"
#include "game/GameDefinitions.hpp"
#include "game/PopupMessages.hpp"
#include "game/services/MatchService.hpp"
#include "ui/CurrencyButton.hpp"
#include "ui/StarsComponent.hpp"

#include <algorithm>
#include <string>

namespace maz {

void MatchRewardPopupComponent::Start() {
    buttonCollect = Find<Button>("Background.PanelReward.ButtonCollect");
    buttonCollectDouble = Find<Button>("Background.PanelRewardDouble.ButtonCollectDouble");
    buttonShowVideo = Find<Button>("Background.PanelReward.ButtonShowVideo");
    panelReward = FindObject("Background.PanelReward");
    panelRewardDouble = FindObject("Background.PanelRewardDouble");
    textTitleReward = Find<Text>("Background.PanelReward.Title");
    textTitleRewardDouble = Find<Text>("Background.PanelRewardDouble.Title");
    starsComponent = Find<StarsComponent>("Background.PanelStars");

    UiContext* ctx = context();
    MatchService* match = ctx ? ctx->matchService : nullptr;
    // Before the stars build themselves (children start after their parents).
    if (StarsComponent* stars = starsComponent.Get())
        stars->numStars = match ? match->NumAvailableVideos() : 0;
    // Without a match service an empty list goes in, which hides the labels of the row instead of
    // leaving template values on screen.
    FillRewards("Background.PanelReward.Rewards", match ? match->GetRewards() : std::vector<MatchReward>{});
    FillRewards("Background.PanelRewardDouble.Rewards",
                match ? match->GetRewardsDoubled() : std::vector<MatchReward>{});
    SetActive(panelReward.Get(), true);
    SetActive(panelRewardDouble.Get(), false);

    Ref<MatchRewardPopupComponent> self(this);
    // Both collect buttons are final, so once one has booked its reward the base class ignores the
    // other. The Ref turns a callback that outlives the popup into a no-op.
    WireButton(buttonCollect.Get(), ButtonFeedback::Pulsed, ButtonRole::Final,
               [self] { return self && self->Collect(); });
    WireButton(buttonCollectDouble.Get(), ButtonFeedback::Pulsed, ButtonRole::Final,
               [self] { return self && self->CollectDouble(); });
    // Repeatable, so asking for the video does not use up the popup's one final action and a
    // collect button still works afterwards.
    WireButton(buttonShowVideo.Get(), ButtonFeedback::Pulsed, ButtonRole::Repeatable, [self] {
        if (self) self->ShowVideo();
        return true;
    });

    if (ctx && ctx->eventBus) {
        _events = &ctx->eventBus->Dispatcher();
        _subscriptions +=
            _events->Subscribe<RewardedVideoRewardedEvent>(this, &MatchRewardPopupComponent::OnRewardedVideo);
    }
    const std::string title = LevelTitle(match ? match->Level() : 0);
    for (const Ref<Text>& t : {textTitleReward, textTitleRewardDouble})
        if (t) t->SetText(title);
    Show();
}

// Fills one row in place: the labels already exist in the template, and a gap in their numbering
// is skipped rather than ending the loop.
void MatchRewardPopupComponent::FillRewards(const char* rowPath, const std::vector<MatchReward>& rewards) {
    GameObject* row = FindObject(rowPath);
    if (!row) return;
    UiContext* ctx = context();
    const CurrencyDefinitionCollection* defs =
        ctx && ctx->definitions ? &ctx->definitions->currencyDefinitionCollection : nullptr;
    // With five rewards only the first three are drawn; with none, shown is 0 and each label is
    // hidden.
    const int shown = std::min(static_cast<int>(rewards.size()), MaxRewardLabels);
    for (int i = 0; i < MaxRewardLabels; ++i) {
        GameObject* label = row->FindChild("Reward" + std::to_string(i + 1));
        if (!label) continue;
        label->SetActive(i < shown);
        if (i >= shown) continue;
        if (auto* button = label->GetComponent<CurrencyButton>()) {
            button->currencyId = rewards[i].rewardId;
            button->amount = rewards[i].amount;
            button->currencyDefinitions = defs;
            button->UpdateButton();
        }
        // Centres the visible labels around x = 0. Three labels land at -260, 0 and 260, two at
        // -130 and 130, and a single one at 0.
        const float x = (static_cast<float>(i) - static_cast<float>(shown - 1) / 2.0f) * RewardLabelWidth;
        RectOf(*label).SetAnchoredPosition({x, 0});
    }
}

void MatchRewardPopupComponent::OnDestroy() {
    // The event dispatcher was handed a bare this pointer, so the subscription must end with the
    // popup.
    _subscriptions.Clear();
    _events = nullptr;
}

// Runs after the button's pulse. Returning true tells RunAction that the action went through,
// which keeps the final buttons spent while the popup leaves.
bool MatchRewardPopupComponent::Collect() {
    if (buttonCollect) buttonCollect->gameObject().SetActive(false);
    if (UiContext* ctx = context(); ctx && ctx->matchService) ctx->matchService->CollectReward();
    SendCommand(HidePopupCommand(PopupId::MatchReward));
    SendCommand(ShowWorldMapScreenCommand());
    return true;
}

bool MatchRewardPopupComponent::CollectDouble() {
    if (UiContext* ctx = context(); ctx && ctx->matchService) ctx->matchService->CollectRewardDouble();
    SendCommand(HidePopupCommand(PopupId::MatchReward));
    SendCommand(ShowWorldMapScreenCommand());
    return true;
}

void MatchRewardPopupComponent::ShowVideo() {
    if (UiContext* ctx = context(); ctx && ctx->showRewardedVideo) ctx->showRewardedVideo(VideoPlacement);
    if (buttonShowVideo) buttonShowVideo->gameObject().SetActive(false);
}

// Reached through the subscription made in Start. The doubled row is already filled, so switching
// the panels is enough; the reward itself is booked later, in CollectDouble.
void MatchRewardPopupComponent::OnRewardedVideo(const RewardedVideoRewardedEvent&) {
    SetActive(panelReward.Get(), false);
    SetActive(panelRewardDouble.Get(), true);
}

} // namespace maz
