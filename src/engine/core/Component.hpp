#pragma once
// Base of every behaviour on a scene object. Override what you need; see Scene.hpp for the order
// in which the callbacks run.
#include "engine/core/Handle.hpp"
#include "engine/core/TypeInfo.hpp"

#include <array>
#include <cstdint>

#include <coroutine>
#include <type_traits>

namespace maz {

class GameObject;
class Transform;
class Scene;
class Routine;

class Component {
public:
    using ThisType = Component;
    static const TypeInfo* StaticType() {
        static const TypeInfo info{"Component", nullptr};
        return &info;
    }
    virtual const TypeInfo* Type_() const { return StaticType(); }

    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const;
    Scene& scene() const;

    // A disabled component gets no Start/Update/...; its object and the other components go on.
    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool started() const { return _started; }

    // Routines: C++20 coroutines owned by this component. They run at once until their first wait
    // and die silently when the component or its object is destroyed or deactivated.
    void StartRoutine(Routine routine);
    void StopAllRoutines();

    HandleTable::Id HandleId() const { return _handle; }

    // Lifecycle callbacks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    // Physics: the argument is the other collider's object.
    virtual void OnTriggerEnter(GameObject& /*other*/) {}
    virtual void OnTriggerExit(GameObject& /*other*/) {}
    virtual void OnCollisionEnter(GameObject& /*other*/) {}
    // Pointer on this object's collider (through the camera that draws it).
    virtual void OnPointerDown() {}
    virtual void OnPointerDrag() {}
    virtual void OnPointerUp() {}         // to the pressed object, wherever the pointer is
    virtual void OnPointerUpAsButton() {} // released while still over the pressed object

    // The per-frame callbacks, as bits of FrameCallbacks_() (see MAZ_COMPONENT).
    enum FrameCallback : unsigned char {
        kFixedUpdate = 0,
        kUpdate = 1,
        kLateUpdate = 2,
        kFrameCallbacks = 3
    };

private:
    friend class GameObject;
    friend class Scene;
    GameObject* _gameObject = nullptr;
    HandleTable::Id _handle;
    uint64_t _order = 0; // creation sequence
    // Where the scene keeps it: its place in the scene's component list and in the list of each
    // class of its chain (most derived first), so a destroy finds it without a search.
    static constexpr size_t kMaxTypeDepth = 8;
    uint32_t _slot = 0;
    std::array<uint32_t, kMaxTypeDepth> _typeSlots{};
    unsigned char _frameCallbacks = 0;                   // bits by FrameCallback
    std::array<uint32_t, kFrameCallbacks> _frameSlots{}; // places in the scene's callback lists
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _startQueued = false;
    bool _enabledCalled = false; // OnEnable delivered and not yet matched by OnDisable
    bool _dead = false;          // destroyed (callbacks delivered)
    bool _pendingDestroy = false;
};

// The FrameCallbacks_() bits from the member pointer types of a class's FixedUpdate, Update and
// LateUpdate: one still declared by Component is not overridden.
template <class FixedF, class UpdateF, class LateF>
constexpr unsigned char FrameCallbackMask() {
    using Plain = void (Component::*)();
    return static_cast<unsigned char>((std::is_same_v<FixedF, Plain> ? 0 : 1u << Component::kFixedUpdate) |
                                      (std::is_same_v<UpdateF, Plain> ? 0 : 1u << Component::kUpdate) |
                                      (std::is_same_v<LateF, Plain> ? 0 : 1u << Component::kLateUpdate));
}

} // namespace maz
