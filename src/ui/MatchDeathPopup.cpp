/*
 * Lets the player retry or give up after a death. Both actions first check that a match is running
 * and otherwise return false without sending anything. Retrying keeps the match in the service and
 * asks for the level again; giving up cancels it and goes to the world map.
 */
#include "ui/MatchDeathPopup.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "framework/screens/ScreenCommands.hpp"
#include "game/PopupMessages.hpp"
#include "game/services/MatchService.hpp"

namespace maz {

void MatchDeathPopup::Start() {
    buttonRetry = Find<Button>("Background.ButtonRetry");
    buttonCancel = Find<Button>("Background.ButtonCancel");
    textTitle = Find<Text>("Background.Title");
    Ref<MatchDeathPopup> self(this);
    WireButton(buttonRetry.Get(), ButtonFeedback::Pulsed, ButtonRole::Final,
               [self] { return self && self->TryAgain(); });
    WireButton(buttonCancel.Get(), ButtonFeedback::Pulsed, ButtonRole::Final,
               [self] { return self && self->GiveUp(); });
    Show();
    UiContext* ctx = context();
    if (Text* t = textTitle.Get())
        t->SetText(LevelTitle(ctx && ctx->matchService ? ctx->matchService->Level() : 0));
}

bool MatchDeathPopup::TryAgain() {
    UiContext* ctx = context();
    if (!ctx || !ctx->matchService || !ctx->matchService->IsMatchRunning()) return false;
    // The popup is hidden before the level is requested again, so it does not lie over the fresh
    // maze.
    SendCommand(HidePopupCommand(PopupId::MatchDeath));
    SendCommand(RetryLevelCommand());
    return true;
}

bool MatchDeathPopup::GiveUp() {
    UiContext* ctx = context();
    if (!ctx || !ctx->matchService || !ctx->matchService->IsMatchRunning()) return false;
    // Cancelled only after the check above, so a late click cannot cancel a match that has already
    // ended.
    ctx->matchService->CancelMatch();
    SendCommand(HidePopupCommand(PopupId::MatchDeath));
    SendCommand(ShowWorldMapScreenCommand());
    return true;
}

} // namespace maz
