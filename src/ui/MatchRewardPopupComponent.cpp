#include "ui/MatchRewardPopupComponent.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "framework/messaging/EventBus.hpp"
#include "framework/screens/ScreenCommands.hpp"
#include "game/services/MatchService.hpp"
#include "ui/PopupMessages.hpp"
#include "ui/StarsComponent.hpp"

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
    SetActive(panelReward.Get(), true);
    SetActive(panelRewardDouble.Get(), false);

    Ref<MatchRewardPopupComponent> self(this);
    WireButton(buttonCollect.Get(), ButtonFeedback::Pulsed, ButtonRole::Final,
               [self] { return self && self->Collect(); });
    WireButton(buttonCollectDouble.Get(), ButtonFeedback::Pulsed, ButtonRole::Final,
               [self] { return self && self->CollectDouble(); });
    WireButton(buttonShowVideo.Get(), ButtonFeedback::Pulsed, ButtonRole::Repeatable, [self] {
        if (self) self->ShowVideo();
        return true;
    });

    if (ctx && ctx->eventBus) {
        _events = &ctx->eventBus->Dispatcher();
        _events->Subscribe<RewardedVideoRewardedEvent>(this, &MatchRewardPopupComponent::OnRewardedVideo);
    }
    const std::string title = LevelTitle(match ? match->Level() : 0);
    for (const Ref<Text>& t : {textTitleReward, textTitleRewardDouble})
        if (t) t->SetText(title);
    Show();
}

void MatchRewardPopupComponent::OnDestroy() {
    if (_events) _events->Unsubscribe(this, &MatchRewardPopupComponent::OnRewardedVideo);
    _events = nullptr;
}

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

void MatchRewardPopupComponent::OnRewardedVideo(const RewardedVideoRewardedEvent&) {
    SetActive(panelReward.Get(), false);
    SetActive(panelRewardDouble.Get(), true);
}

} // namespace maz
