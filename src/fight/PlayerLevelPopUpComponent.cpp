/*
 * Shows the figures that PlayerManager::LevelUp passes to Init, with the old level and health
 * captured before the hero was changed.
 */
#include "fight/PlayerLevelPopUpComponent.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"

#include <string>

namespace maz {

namespace {
void Write(const Ref<Text>& text, int value) {
    if (Text* t = text.Get()) t->SetText(std::to_string(value));
}
} // namespace

void PlayerLevelPopUpComponent::Init(int oldlev, int newlev, int oldhealth, int newhealth) {
    Write(oldLevel, oldlev);
    Write(newLevel, newlev);
    Write(oldHealth, oldhealth);
    Write(newHealth, newhealth);
}

void PlayerLevelPopUpComponent::Start() {
    Ref<PlayerLevelPopUpComponent> self(this);
    WireButton(Find<Button>("Background.ButtonClose"), ButtonFeedback::Pulsed, ButtonRole::Final,
               [self] { return self && self->Close(); });
    Show();
}

bool PlayerLevelPopUpComponent::Close() {
    // A tap can arrive while the popup is still sliding out; the flag turns it into a plain false.
    if (_closed) return false;
    _closed = true;
    Hide();
    return true;
}

} // namespace maz
