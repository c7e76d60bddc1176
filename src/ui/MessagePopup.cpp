/*
 * Fills the notice from title and message once, in Start, so both must be set before then; closing
 * goes through a hide command.
 */
#include "ui/MessagePopup.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/PopupMessages.hpp"

namespace maz {

void MessagePopup::Start() {
    buttonClose = Find<Button>("Background.ButtonClose");
    if (Text* t = Find<Text>("Background.Title")) t->SetText(title);
    if (Text* t = Find<Text>("Background.Text")) t->SetText(message);
    Ref<MessagePopup> self(this);
    WireButton(buttonClose.Get(), ButtonFeedback::AtOnce, ButtonRole::Final,
               [self] { return self && self->Close(); });
    Show();
}

// Does not refuse, so the final button stays spent after the first press.
bool MessagePopup::Close() {
    SendCommand(HidePopupCommand(PopupId::Message));
    return true;
}

} // namespace maz
