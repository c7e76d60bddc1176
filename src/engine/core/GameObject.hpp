#pragma once
// A scene object: name, tag, layer, active flag, ordered children, a transform and components.
// Objects are created and owned by their Scene; hold them across frames as Ref<GameObject>.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace maz {

class Scene;

class GameObject {
public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    Scene& scene() const { return _scene; }
    Transform& transform() { return _transform; }
    const Transform& transform() const { return _transform; }
    HandleTable::Id HandleId() const { return _handle; }
    Ref<GameObject> ref() { return Ref<GameObject>(this); }

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& tag() const { return _tag; }
    void SetTag(std::string_view tag);
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    int layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    bool IsPendingDestroy() const { return _pendingDestroy; }
    bool IsDestroyed() const { return _destroyed; }

    // Hierarchy. Children keep the order in which they were added.
    GameObject* parent() const { return _parent; }
    size_t childCount() const { return _children.size(); }
    GameObject* child(size_t i) const { return i < _children.size() ? _children[i].get() : nullptr; }
    std::vector<GameObject*> children() const;
    // Moves this object under another parent (nullptr: the top of the scene). With keepWorld the
    // world position stays; otherwise the local values stay.
    void SetParent(GameObject* parent, bool keepWorld = false);
    bool IsChildOf(const GameObject* ancestor) const;
    int siblingIndex() const;

    // Child lookups (inactive children included, objects being destroyed skipped).
    GameObject* FindChild(std::string_view name) const;        // direct child by exact name
    GameObject* FindDotted(std::string_view dottedPath) const; // "Background.PanelPlay.ButtonPlay"
    GameObject* FindPath(std::string_view slashPath) const;    // "Doors/TriggerDoor_1"
    template <class T>
    T* FindDotted(std::string_view dottedPath) const {
        GameObject* g = FindDotted(dottedPath);
        return g ? g->GetComponent<T>() : nullptr;
    }

    // Components.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_same_v<typename T::ThisType, T>,
                      "component class lacks MAZ_COMPONENT(T, Base)");
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        raw->_frameCallbacks = T::FrameCallbacks_();
        AttachComponent(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        return static_cast<T*>(GetComponent(T::StaticType()));
    }
    Component* GetComponent(const TypeInfo* type) const;
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : _components)
            if (!c->_pendingDestroy && c->Type_()->IsA(T::StaticType()))
                out.push_back(static_cast<T*>(c.get()));
        return out;
    }
    template <class T>
    bool HasComponent() const {
        return GetComponent<T>() != nullptr;
    }
    // Self first, then the descendants depth-first in child order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        return static_cast<T*>(GetComponentInChildren(T::StaticType(), includeInactive));
    }
    Component* GetComponentInChildren(const TypeInfo* type, bool includeInactive) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(T::StaticType(), includeInactive,
                          [&](Component* c) { out.push_back(static_cast<T*>(c)); });
        return out;
    }
    // Self first, then the ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->_parent)
            if (T* c = g->GetComponent<T>()) return c;
        return nullptr;
    }
    // Interfaces: the first live component that implements I (a class a component derives from
    // beside Component, such as the maze hub's targets). The one way to find by interface.
    template <class I>
    I* GetInterface() const {
        for (auto& c : _components)
            if (!c->_pendingDestroy)
                if (auto* i = dynamic_cast<I*>(c.get())) return i;
        return nullptr;
    }
    // The same component as a Component, to keep in a Ref<Component>.
    template <class I>
    Component* GetComponentWithInterface() const {
        for (auto& c : _components)
            if (!c->_pendingDestroy && dynamic_cast<I*>(c.get())) return c.get();
        return nullptr;
    }
    size_t componentCount() const { return _components.size(); }
    Component* componentAt(size_t i) const { return i < _components.size() ? _components[i].get() : nullptr; }

private:
    friend class Scene;
    friend class Component;
    GameObject(Scene& scene, std::string name);
    void AttachComponent(std::unique_ptr<Component> c);
    template <class F>
    void CollectInChildren(const TypeInfo* type, bool includeInactive, F&& f) const {
        if (!includeInactive && !activeInHierarchy()) return;
        if (_pendingDestroy) return;
        for (auto& c : _components)
            if (!c->_pendingDestroy && c->Type_()->IsA(type)) f(c.get());
        for (auto& ch : _children)
            ch->CollectInChildren(type, includeInactive, f);
    }

    Scene& _scene;
    Transform _transform;
    HandleTable::Id _handle;
    std::string _name;
    std::string _tag = "Untagged";
    uint32_t _tagSlot = 0; // place in the scene's list of its tag
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true; // kept up to date by the scene
    bool _pendingDestroy = false;
    bool _destroyed = false;
    uint64_t _order = 0; // creation sequence
    GameObject* _parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
};

// The interface I of a held component, or nullptr when it is gone or does not implement I.
template <class I>
I* InterfaceOf(const Ref<Component>& component) {
    return dynamic_cast<I*>(component.Get());
}
// The interface I on an object that may be missing.
template <class I>
I* InterfaceOn(const GameObject* g) {
    return g ? g->GetInterface<I>() : nullptr;
}

// A handle to a component held through one of its interfaces: reads empty once the component is
// destroyed, like Ref<T>.
template <class I>
class InterfaceRef {
public:
    InterfaceRef() = default;
    InterfaceRef(std::nullptr_t) {}
    InterfaceRef(I* target) : _component(dynamic_cast<Component*>(target)) {}
    I* Get() const { return dynamic_cast<I*>(_component.Get()); }
    I* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    Component* component() const { return _component.Get(); }
    void Reset() { _component.Reset(); }

private:
    Ref<Component> _component;
};

} // namespace maz
