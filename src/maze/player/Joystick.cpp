/*
 * Turns a finger position into a direction of length 0 to 1, measured from the background's
 * centre. A press counts as the first drag, and release clears the direction and recentres the
 * handle.
 */
#include "maze/player/Joystick.hpp"

#include "engine/ui/RectTransform.hpp"

namespace maz {

void Joystick::OnPointerPress(const PointerEventData& e) {
    _dragging = true;
    OnDrag(e);
}

void Joystick::OnDrag(const PointerEventData& e) {
    RectTransform* bg = background.Get();
    if (!bg) return;
    Rect r = bg->screenRect();
    float radius = r.w * 0.5f;
    // Guards the division below against a background with no width.
    if (radius <= 0) return;
    Vec2 d = (e.position - r.Center()) / radius;
    float len = d.Length();
    // With radius 100, a finger 150 to the right gives 1.5, cut to 1.
    if (len > 1) d = d / len;
    _input = len < deadZone ? Vec2{} : d;
    // The handle follows d, not _input, so it moves even inside the dead zone.
    if (RectTransform* h = handle.Get()) h->SetAnchoredPosition(d * (bg->size().x * 0.5f * handleRange));
}

void Joystick::OnPointerRelease(const PointerEventData&) {
    _dragging = false;
    _input = {};
    if (RectTransform* h = handle.Get()) h->SetAnchoredPosition({0, 0});
}

} // namespace maz
