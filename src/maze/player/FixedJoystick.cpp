#include "maze/player/FixedJoystick.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "maze/player/PlayerComponent.hpp"

namespace maz {

void FixedJoystick::Init(PlayerComponent* player) {
    _player = player;
    isActive = true;
}

void FixedJoystick::Start() {
    if (RectTransform* bg = background.Get()) bg->gameObject().SetActive(true);
}

Vec2 FixedJoystick::CurrentDirection() const {
    if (dragging()) return Direction();
    return Input::KeyboardStick();
}

void FixedJoystick::FixedUpdate() {
    PlayerComponent* p = _player.Get();
    if (p && isActive) p->Move(CurrentDirection());
}

void FixedJoystick::OnPointerPress(const PointerEventData& e) {
    if (RectTransform* bg = background.Get()) {
        if (auto* parent = bg->gameObject().parent()) {
            Vec2 local;
            if (RectOf(*parent).ScreenPointToLocalPoint(e.position, local)) bg->SetAnchoredPosition(local);
        }
        bg->gameObject().SetActive(true);
    }
    Joystick::OnPointerPress(e);
}

} // namespace maz
