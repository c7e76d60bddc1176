/*
 * Lets the player start a level, or earn lives from a video first when health is used up. Start
 * picks the play or the video panel from the current health; ShowVideo, OnRewardedVideo and
 * CollectVideo then form the second route, tied together by the flags _videoRequested and
 * _videoBooked. Both routes end in WorldMapService::PlayMatch followed by the command for the
 * match screen, and both check first that the level can be played and no match is running. A
 * refused start returns false, which leaves the popup's buttons usable.
 */
#include "ui/PlayLevelPopupComponent.hpp"

#include "engine/core/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "framework/currency/CurrencyId.hpp"
#include "framework/currency/CurrencyService.hpp"
#include "framework/messaging/EventBus.hpp"
#include "framework/screens/ScreenCommands.hpp"
#include "game/PopupMessages.hpp"
#include "game/services/MatchService.hpp"
#include "game/services/WorldMapService.hpp"

namespace maz {

namespace {
// A function-local static is built on first use, so a hint source can be set from another file's
// start-up code whatever the order of initialisation.
PlayLevelPopupComponent::LevelHintSource& HintSource() {
    static PlayLevelPopupComponent::LevelHintSource source;
    return source;
}
} // namespace

// Replaces the source shared by all popups of this type. One that is already open keeps its hint,
// since Start reads the source once.
void PlayLevelPopupComponent::SetLevelHintSource(LevelHintSource source) {
    HintSource() = std::move(source);
}

void PlayLevelPopupComponent::Start() {
    panelPlay = FindObject("Background.PanelPlay");
    panelGoals = FindObject("Background.PanelPlay.PanelGoals");
    panelShowVideo = FindObject("Background.PanelShowVideo");
    panelCollectVideo = FindObject("Background.PanelCollectVideo");
    buttonPlay = Find<Button>("Background.PanelPlay.ButtonPlay");
    buttonShowVideo = Find<Button>("Background.PanelShowVideo.ButtonShowVideo");
    buttonCollectVideo = Find<Button>("Background.PanelCollectVideo.ButtonCollectVideo");
    buttonClose = Find<Button>("Background.ButtonClose");
    textTitlePlay = Find<Text>("Background.PanelPlay.Title");
    textTitleShowVideo = Find<Text>("Background.PanelShowVideo.Title");
    textTitleCollectVideo = Find<Text>("Background.PanelCollectVideo.Title");

    Ref<PlayLevelPopupComponent> self(this);
    WireButton(buttonPlay.Get(), ButtonFeedback::AtOnce, ButtonRole::Final,
               [self] { return self && self->Play(); });
    WireButton(buttonShowVideo.Get(), ButtonFeedback::AtOnce, ButtonRole::Repeatable, [self] {
        if (self) self->ShowVideo();
        return true;
    });
    WireButton(buttonCollectVideo.Get(), ButtonFeedback::AtOnce, ButtonRole::Final,
               [self] { return self && self->CollectVideo(); });
    WireButton(buttonClose.Get(), ButtonFeedback::AtOnce, ButtonRole::Final,
               [self] { return self && self->Close(); });

    // An unset std::function tests false and is not called; calling it empty would throw. An empty
    // line leaves the template's text as it is.
    if (LevelHintSource& hints = HintSource())
        if (Text* hint = Find<Text>("Background.PanelPlay.PanelGoals.Hint"))
            if (std::string line = hints(level); !line.empty()) hint->SetText(line);

    const std::string title = LevelTitle(level);
    for (const Ref<Text>& t : {textTitlePlay, textTitleShowVideo, textTitleCollectVideo})
        if (t) t->SetText(title);

    UiContext* ctx = context();
    // A missing currency service counts as no health, so the popup then offers the video rather
    // than play.
    const int health = ctx && ctx->currencyService
                           ? ctx->currencyService->GetAmount(static_cast<int>(CurrencyId::Health))
                           : 0;
    // Exactly one of these two panels is active: health 1 shows play, health 0 shows the video
    // offer. The collect panel stays hidden until a reward has been booked.
    SetActive(panelPlay.Get(), health > 0);
    SetActive(panelShowVideo.Get(), health <= 0);
    SetActive(panelCollectVideo.Get(), false);
    Show();

    for (Ref<GameObject>& widget : goalWidgets)
        if (widget) scene().Destroy(widget.Get());
    goalWidgets.clear();

    if (ctx && ctx->eventBus) {
        _events = &ctx->eventBus->Dispatcher();
        _subscriptions +=
            _events->Subscribe<RewardedVideoRewardedEvent>(this, &PlayLevelPopupComponent::OnRewardedVideo);
    }
}

void PlayLevelPopupComponent::OnDestroy() {
    _subscriptions.Clear();
    _events = nullptr;
}

// The checks come before any change, so a refusal leaves the button visible and the popup open.
bool PlayLevelPopupComponent::Play() {
    UiContext* ctx = context();
    if (!ctx || !ctx->worldMapService || !ctx->matchService) return false;
    if (!ctx->worldMapService->CanPlayMatch(level) || ctx->matchService->IsMatchRunning()) return false;
    if (buttonPlay) buttonPlay->gameObject().SetActive(false);
    // The match is started before the match screen is requested, so the screen command goes out
    // with the match already set up.
    ctx->worldMapService->PlayMatch(level);
    SendCommand(HidePopupCommand(PopupId::PlayLevel));
    SendCommand(ShowMatchScreenCommand(level));
    return true;
}

void PlayLevelPopupComponent::ShowVideo() {
    // Set first: without a video to show, the reward arrives from inside the call.
    _videoRequested = true;
    // Hidden before the call as well, because a reward arriving from inside it activates the
    // collect panel straight away.
    SetActive(panelShowVideo.Get(), false);
    if (UiContext* ctx = context(); ctx && ctx->showRewardedVideo) ctx->showRewardedVideo(VideoPlacement);
}

void PlayLevelPopupComponent::OnRewardedVideo(const RewardedVideoRewardedEvent&) {
    // The lives are booked the moment the reward of the video this popup asked for arrives, so
    // closing the popup keeps them; a second reward for the same popup books nothing.
    if (!_videoRequested || _videoBooked) return;
    UiContext* ctx = context();
    // Returns before _videoBooked is set, so a reward that could not be booked does not block a
    // later one.
    if (!ctx || !ctx->worldMapService) return;
    _videoBooked = true;
    ctx->worldMapService->CollectVideoTurns();
    SetActive(panelCollectVideo.Get(), true);
}

// The lives were already added in OnRewardedVideo; what remains is to start the level, under the
// same conditions as Play.
bool PlayLevelPopupComponent::CollectVideo() {
    UiContext* ctx = context();
    if (!ctx || !ctx->worldMapService || !ctx->matchService) return false;
    // A second match must not start over a running one.
    if (ctx->matchService->IsMatchRunning()) return false;
    if (!ctx->worldMapService->CanPlayMatch(level)) return false;
    ctx->worldMapService->PlayMatch(level);
    SendCommand(ShowMatchScreenCommand(level));
    SendCommand(HidePopupCommand(PopupId::PlayLevel));
    return true;
}

bool PlayLevelPopupComponent::Close() {
    SendCommand(HidePopupCommand(PopupId::PlayLevel));
    return true;
}

} // namespace maz
