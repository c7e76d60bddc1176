/*
 * Shows the running match's level and offers two ways out. Abandon cancels the match through the
 * match service and leads to the world map, while Close only hides the popup and leaves the match
 * as it is.
 */
#include "ui/MatchCancelPopup.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "framework/screens/ScreenCommands.hpp"
#include "game/PopupMessages.hpp"
#include "game/services/MatchService.hpp"

namespace maz {

void MatchCancelPopup::Start() {
    buttonCancel = Find<Button>("Background.ButtonCancel");
    buttonClose = Find<Button>("Background.ButtonClose");
    textTitle = Find<Text>("Background.Title");
    Ref<MatchCancelPopup> self(this);
    WireButton(buttonCancel.Get(), ButtonFeedback::Pulsed, ButtonRole::Final,
               [self] { return self && self->Abandon(); });
    WireButton(buttonClose.Get(), ButtonFeedback::Pulsed, ButtonRole::Final,
               [self] { return self && self->Close(); });
    Show();
    UiContext* ctx = context();
    // Without a match service the title is built for level 0.
    if (Text* t = textTitle.Get())
        t->SetText(LevelTitle(ctx && ctx->matchService ? ctx->matchService->Level() : 0));
}

bool MatchCancelPopup::Abandon() {
    // No running match: nothing to cancel (a stray popup must not end anything).
    UiContext* ctx = context();
    if (!ctx || !ctx->matchService || !ctx->matchService->IsMatchRunning()) return false;
    // The match is cancelled first, so it has already been given up when the world map is
    // requested.
    ctx->matchService->CancelMatch();
    SendCommand(HidePopupCommand(PopupId::MatchCancel));
    SendCommand(ShowWorldMapScreenCommand());
    return true;
}

// Needs no running match, so the popup can be closed in any state.
bool MatchCancelPopup::Close() {
    SendCommand(HidePopupCommand(PopupId::MatchCancel));
    return true;
}

} // namespace maz
