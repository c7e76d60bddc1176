#pragma once
// Pointer callbacks for UI components. A component that wants them derives from Component (or a
// subclass) and from any of these interfaces:
//
//   class JoystickArea : public Component, public IPointerDownHandler, public IDragHandler,
//                        public IPointerUpHandler { MAZ_COMPONENT(JoystickArea, Component) ... };
//
// The event system hit-tests the topmost raycast target and sends each callback to the nearest
// object at or above the hit that has an active, enabled component with that interface:
//   OnPointerPress   when a pointer goes down;
//   OnDrag           every frame the pressed pointer moves (to the drag receiver found at press);
//   OnPointerRelease when it goes up, to the press receiver, wherever the pointer is;
//   OnPointerClick   when it goes up over the same click receiver it went down on.
#include "engine/core/Math.hpp"

namespace maz {

class Camera;
class GameObject;

struct PointerEventData {
    int pointerId = -1; // finger id, or -1 for the mouse
    int button = 0;     // 0 primary, 1 secondary, 2 middle (touches are 0)
    Vec2 position;      // screen pixels, origin bottom-left
    Vec2 delta;         // since the last event of this pointer
    Vec2 pressPosition;
    GameObject* hit = nullptr;      // the raycast target under the pointer now (valid during the call)
    const Camera* camera = nullptr; // the camera of the hit's canvas (world space), else nullptr
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerPress(const PointerEventData& e) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& e) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerRelease(const PointerEventData& e) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(int button) = 0;
};

} // namespace maz
