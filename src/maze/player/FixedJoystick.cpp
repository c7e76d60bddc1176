/*
 * Feeds the hero's movement from the stick or the keyboard. A press is first tested against the
 * maze's own buttons, and _pressIsAButtons then keeps that whole gesture away from the base stick
 * until release. Movement is sent in FixedUpdate, while the look of the stick is settled in
 * LateUpdate.
 */
#include "maze/player/FixedJoystick.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/ColliderPointerSystem.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "framework/utilities/Tags.hpp"
#include "maze/pieces/ResetButtonComponent.hpp"
#include "maze/player/PlayerComponent.hpp"

namespace maz {

// Until this is called isActive is false, unless set from outside, and no movement is sent.
void FixedJoystick::Init(PlayerComponent* player) {
    _player = player;
    isActive = true;
}

void FixedJoystick::Start() {
    if (RectTransform* bg = background.Get()) bg->gameObject().SetActive(true);
}

Vec2 FixedJoystick::CurrentDirection() const {
    // A held stick wins even when it is centred, so the keyboard cannot move the hero during a
    // drag.
    if (dragging()) return Direction();
    return Input::KeyboardStick();
}

void FixedJoystick::FixedUpdate() {
    PlayerComponent* p = _player.Get();
    if (p && isActive) p->Move(CurrentDirection());
}

void FixedJoystick::OnPointerPress(const PointerEventData& e) {
    GameObject* hit = scene().System<ColliderPointerSystem>().HitTest(e.position);
    // Decided once per press, so a drag that later slides onto or off a button does not change its
    // owner.
    _pressIsAButtons = hit && hit->GetComponent<ResetButtonComponent>();
    if (_pressIsAButtons) return;
    if (RectTransform* bg = background.Get()) {
        if (auto* parent = bg->gameObject().parent()) {
            Vec2 local;
            // The screen point is converted to the parent's space, where the anchored position is
            // set; if that fails, the stick stays put.
            if (RectOf(*parent).ScreenPointToLocalPoint(e.position, local)) bg->SetAnchoredPosition(local);
        }
        bg->gameObject().SetActive(true);
    }
    // Comes after the move, because the base measures the finger from the background's current
    // centre.
    Joystick::OnPointerPress(e);
}

bool FixedJoystick::OverAMazeButton() const {
    RectTransform* bg = background.Get();
    GameObject* camObject = scene().FindWithTag(Tags::MatchCamera);
    Camera* cam = camObject ? camObject->GetComponent<Camera>() : nullptr;
    // Without a background or a match camera no overlap can be worked out, so the stick stays
    // opaque.
    if (!bg || !cam) return false;
    Rect r = bg->screenRect();
    // A margin of half the stick: a button partly under it counts.
    const float m = r.w * 0.5f;
    // A 200 by 200 stick at (50, 50) has m = 100 and is tested as 400 by 400 at (-50, -50).
    r = {r.x - m, r.y - m, r.w + 2 * m, r.h + 2 * m};
    for (ResetButtonComponent* b : scene().FindObjectsOfType<ResetButtonComponent>()) {
        const Vec3 p = cam->WorldToScreenPoint(b->transform().position());
        if (r.Contains({p.x, p.y})) return true;
    }
    return false;
}

void FixedJoystick::LateUpdate() {
    // A dragged stick is fully opaque, and the overlap search is skipped for it.
    const float alpha = !dragging() && OverAMazeButton() ? GhostAlpha : 1.0f;
    for (const Ref<RectTransform>& part : {background, handle})
        if (RectTransform* t = part.Get())
            if (auto* img = t->gameObject().GetComponent<Image>()) {
                Color c = img->color;
                c.a = alpha;
                img->color = c;
            }
}

void FixedJoystick::OnDrag(const PointerEventData& e) {
    if (!_pressIsAButtons) Joystick::OnDrag(e);
}

void FixedJoystick::OnPointerRelease(const PointerEventData& e) {
    // Cleared on release, so the next press is judged afresh.
    _pressIsAButtons = false;
    Joystick::OnPointerRelease(e);
}

} // namespace maz
