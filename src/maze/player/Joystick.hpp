#pragma once
// An on-screen stick: a background and a handle dragged inside it. The direction has length 0..1.
// FixedJoystick builds the maze's stick on it.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"
#include "engine/ui/PointerHandlers.hpp"

namespace maz {

class RectTransform;

class Joystick : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
    MAZ_COMPONENT(Joystick, Component)
public:
    Ref<RectTransform> background;
    Ref<RectTransform> handle;
    float handleRange = 1;  // how far the handle travels, in background radii
    float deadZone = 0.08f; // shorter deflections read as 0

    Vec2 Direction() const { return _input; }
    bool dragging() const { return _dragging; }

    void OnPointerPress(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnPointerRelease(const PointerEventData& e) override;

private:
    Vec2 _input;
    bool _dragging = false;
};

} // namespace maz
