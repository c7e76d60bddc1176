/*
 * Offers the player a way on when a match has run out of turns, using three panels of which one is
 * shown at a time. Start picks the first panel by whether videos are left; a rewarded video then
 * switches to the collect panel. Turns are granted through the same match service call whether
 * they were earned by video or bought with coins. The ways out of the popup end by sending the
 * hide command, and giving up also cancels the match and opens the world map.
 */
#include "ui/MatchOverPopupComponent.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "framework/currency/CurrencyId.hpp"
#include "framework/currency/CurrencyService.hpp"
#include "framework/messaging/EventBus.hpp"
#include "framework/screens/ScreenCommands.hpp"
#include "game/PopupMessages.hpp"
#include "game/services/MatchService.hpp"

namespace maz {

void MatchOverPopupComponent::Start() {
    buttonShowVideo = Find<Button>("Background.PanelMatchOver.ButtonShowVideo");
    buttonWorldMapNoVideo = Find<Button>("Background.PanelMatchOver.ButtonWorldMap");
    buttonCollectTurns = Find<Button>("Background.PanelCollectTurns.ButtonCollectTurns");
    buttonWorldMapLost = Find<Button>("Background.PanelMatchOverLost.ButtonWorldMap");
    buttonBuyCards = Find<Button>("Background.PanelMatchOver.BuyCards");
    panelMatchOver = FindObject("Background.PanelMatchOver");
    panelCollectTurns = FindObject("Background.PanelCollectTurns");
    panelMatchOverLost = FindObject("Background.PanelMatchOverLost");
    textTitleMatchOver = Find<Text>("Background.PanelMatchOver.Title");
    textTitleCollectTurns = Find<Text>("Background.PanelCollectTurns.Title");
    textTitleMatchOverLost = Find<Text>("Background.PanelMatchOverLost.Title");

    Ref<MatchOverPopupComponent> self(this);
    // Watching a video leaves the popup open, so this button is wired as repeatable, while the
    // others are final. Those return false when their action could not be carried out.
    WireButton(buttonShowVideo.Get(), ButtonFeedback::Pulsed, ButtonRole::Repeatable, [self] {
        if (self) self->ShowVideo();
        return true;
    });
    WireButton(buttonWorldMapNoVideo.Get(), ButtonFeedback::Pulsed, ButtonRole::Final,
               [self] { return self && self->GiveUp(); });
    WireButton(buttonCollectTurns.Get(), ButtonFeedback::Pulsed, ButtonRole::Final,
               [self] { return self && self->CollectTurns(); });
    WireButton(buttonWorldMapLost.Get(), ButtonFeedback::Pulsed, ButtonRole::Final,
               [self] { return self && self->GiveUp(); });
    WireButton(buttonBuyCards.Get(), ButtonFeedback::AtOnce, ButtonRole::Final,
               [self] { return self && self->BuyTurns(); });

    UiContext* ctx = context();
    if (ctx && ctx->eventBus) {
        _events = &ctx->eventBus->Dispatcher();
        _subscriptions +=
            _events->Subscribe<RewardedVideoRewardedEvent>(this, &MatchOverPopupComponent::OnRewardedVideo);
    }
    MatchService* match = ctx ? ctx->matchService : nullptr;
    // A missing match service counts as no videos left, which leads to the lost panel with giving
    // up as its choice.
    const bool videosLeft = match && match->NumAvailableVideos() > 0;
    SetActive(panelMatchOver.Get(), videosLeft);
    SetActive(panelMatchOverLost.Get(), !videosLeft);
    SetActive(panelCollectTurns.Get(), false);

    const std::string title = LevelTitle(match ? match->Level() : 0);
    for (const Ref<Text>& t : {textTitleMatchOver, textTitleCollectTurns, textTitleMatchOverLost})
        if (t) t->SetText(title);
    // Shown last, so the right panel and the titles are in place when the popup appears.
    Show();
}

void MatchOverPopupComponent::OnDestroy() {
    _subscriptions.Clear();
    _events = nullptr;
}

void MatchOverPopupComponent::ShowVideo() {
    if (UiContext* ctx = context(); ctx && ctx->showRewardedVideo) ctx->showRewardedVideo(VideoPlacement);
    // The button goes away as soon as the video is requested, so a second request cannot be made
    // from it.
    if (buttonShowVideo) buttonShowVideo->gameObject().SetActive(false);
}

// Only switches panels; the turns are granted later, when the player presses the collect button.
void MatchOverPopupComponent::OnRewardedVideo(const RewardedVideoRewardedEvent&) {
    SetActive(panelMatchOver.Get(), false);
    SetActive(panelCollectTurns.Get(), true);
}

bool MatchOverPopupComponent::CollectTurns() {
    UiContext* ctx = context();
    if (!ctx || !ctx->matchService) return false;
    ctx->matchService->CollectVideoTurns();
    SendCommand(HidePopupCommand(PopupId::MatchOver));
    return true;
}

bool MatchOverPopupComponent::BuyTurns() {
    UiContext* ctx = context();
    if (!ctx || !ctx->matchService || !ctx->currencyService) return false;
    const int coins = static_cast<int>(CurrencyId::Coins);
    // Everything that can refuse the purchase is checked before the debit, so a refusal costs
    // nothing: 99 coins return false here, while 100 are enough and leave 0.
    if (!ctx->currencyService->HasCurrency(coins, TurnsPrice)) return false;
    ctx->currencyService->DebitCurrency(coins, TurnsPrice);
    ctx->matchService->CollectVideoTurns();
    SendCommand(HidePopupCommand(PopupId::MatchOver));
    return true;
}

// Without a match service there is nothing to cancel, but the popup still closes and the world map
// still opens, so the player is not stuck.
bool MatchOverPopupComponent::GiveUp() {
    UiContext* ctx = context();
    if (ctx && ctx->matchService) ctx->matchService->CancelMatch();
    SendCommand(HidePopupCommand(PopupId::MatchOver));
    SendCommand(ShowWorldMapScreenCommand());
    return true;
}

} // namespace maz
