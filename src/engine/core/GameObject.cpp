/*
 * Keeps an object's place in the tree, its tag and its active state, and searches its children and
 * components. A change is written to the object's own fields first and then reported to the scene,
 * which updates its tag lists or runs the activation callbacks. Parents own their children through
 * unique_ptr, so moving an object means moving that pointer from one list to another.
 */
#include "engine/core/GameObject.hpp"

#include "engine/core/Scene.hpp"

#include <algorithm>

namespace maz {

GameObject::GameObject(Scene& scene, std::string name)
    : _scene(scene), _transform(*this), _name(std::move(name)) {
    _handle = HandleTable::Acquire(this);
}

GameObject::~GameObject() {
    HandleTable::Release(_handle);
}

void GameObject::SetTag(std::string_view tag) {
    if (tag == _tag) return;
    // The scene needs the old tag to find the list the object has to leave.
    std::string old = std::move(_tag);
    _tag = std::string(tag);
    _scene.OnTagChanged(*this, old);
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    bool parentActive = !_parent || _parent->_activeInHierarchy;
    bool now = active && parentActive;
    // _activeInHierarchy still holds the old state here; the scene sets it while it walks the
    // subtree. Switching on a child of an inactive parent gives now = false, so nothing is
    // reported until the parent is activated.
    if (now != _activeInHierarchy) _scene.OnActiveChanged(*this, now);
}

std::vector<GameObject*> GameObject::children() const {
    std::vector<GameObject*> out;
    out.reserve(_children.size());
    for (auto& c : _children)
        out.push_back(c.get());
    return out;
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* p = _parent; p; p = p->_parent)
        if (p == ancestor) return true;
    return false;
}

int GameObject::siblingIndex() const {
    const auto& list = _parent ? _parent->_children : _scene._roots;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::SetParent(GameObject* parent, bool keepWorld) {
    // Moving an object under its own descendant would make a ring that owns itself and hangs from
    // no root.
    if (parent == _parent || parent == this || (parent && parent->IsChildOf(this))) return;
    Vec3 world = _transform.position();
    auto& from = _parent ? _parent->_children : _scene._roots;
    auto it = std::find_if(from.begin(), from.end(), [this](auto& p) { return p.get() == this; });
    if (it == from.end()) return;
    // Takes ownership before the erase, which would otherwise delete this object.
    std::unique_ptr<GameObject> self = std::move(*it);
    from.erase(it);
    _parent = parent;
    auto& to = parent ? parent->_children : _scene._roots;
    to.push_back(std::move(self));
    if (keepWorld) _transform.SetPosition(world);
    _transform.Touch(); // a new parent chain
    ++_scene._hierarchyGeneration;
    bool now = _activeSelf && (!_parent || _parent->_activeInHierarchy);
    if (now != _activeInHierarchy) _scene.OnActiveChanged(*this, now);
}

GameObject* GameObject::FindChild(std::string_view name) const {
    for (auto& c : _children)
        if (!c->_pendingDestroy && c->_name == name) return c.get();
    return nullptr;
}

namespace {
GameObject* FindSplit(const GameObject* start, std::string_view path, char sep) {
    const GameObject* cur = start;
    size_t pos = 0;
    while (cur) {
        size_t next = path.find(sep, pos);
        // For "Doors/TriggerDoor_1" next is 5, so the part is "Doors" and pos becomes 6; the
        // second find gives npos and the rest of the path is the last part.
        std::string_view part =
            path.substr(pos, next == std::string_view::npos ? std::string_view::npos : next - pos);
        cur = cur->FindChild(part);
        if (next == std::string_view::npos) break;
        pos = next + 1;
    }
    return const_cast<GameObject*>(cur);
}
} // namespace

GameObject* GameObject::FindDotted(std::string_view dottedPath) const {
    return FindSplit(this, dottedPath, '.');
}
GameObject* GameObject::FindPath(std::string_view slashPath) const {
    return FindSplit(this, slashPath, '/');
}

Component* GameObject::GetComponent(const TypeInfo* type) const {
    for (auto& c : _components)
        if (!c->_pendingDestroy && c->Type_()->IsA(type)) return c.get();
    return nullptr;
}

Component* GameObject::GetComponentInChildren(const TypeInfo* type, bool includeInactive) const {
    Component* found = nullptr;
    // Depth-first, self first; stop at the first match.
    std::vector<const GameObject*> stack{this};
    while (!stack.empty() && !found) {
        const GameObject* g = stack.back();
        stack.pop_back();
        // Skipping an object also skips its whole subtree, since its children are never pushed.
        if (g->_pendingDestroy || (!includeInactive && !g->_activeInHierarchy)) continue;
        found = g->GetComponent(type);
        // Pushed in reverse, so the first child is popped first.
        for (auto it = g->_children.rbegin(); it != g->_children.rend(); ++it)
            stack.push_back(it->get());
    }
    return found;
}

void GameObject::AttachComponent(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    // Owner and handle come before OnComponentAdded, which may run Awake at once.
    raw->_gameObject = this;
    raw->_handle = HandleTable::Acquire(raw);
    _components.push_back(std::move(c));
    _scene.OnComponentAdded(*raw);
}

} // namespace maz
