#pragma once
// Pointer presses on colliders. Mouse button 0 (the first touch) going down is hit-tested through
// the enabled cameras, highest depth first (the current camera first within its depth): the
// collider nearest that camera (lowest z not behind it, on a layer it draws, triggers included)
// containing the pointer wins. UI does not block it. Its object's enabled components get
// OnPointerDown, then OnPointerDrag every later frame the button is held, then OnPointerUp on
// release wherever the pointer is, and OnPointerUpAsButton as well when released over the object.
// Created with the scene's PhysicsWorld; runs in the scene's pointer-event phase.
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Scene.hpp"

namespace maz {

class GameObject;

class ColliderPointerSystem : public SceneSystem {
public:
    static constexpr int kSystemOrder = SystemOrder::ColliderPointer;
    explicit ColliderPointerSystem(Scene& scene) : SceneSystem(scene) {}
    void PointerEvents() override;

    // The object whose collider is under a screen point (pixels, origin bottom-left), or nullptr.
    GameObject* HitTest(Vec2 screenPoint);
    GameObject* pressed() const { return _pressed.Get(); }

private:
    void Release(bool overIt);
    Ref<GameObject> _pressed;
};

} // namespace maz
