/*
 * Owns the object tree and drives it frame by frame. A new component enters the scene's lists, is
 * awoken at once or when the outermost build ends, and waits in the start queue until Tick starts
 * it. Tick then runs fixed steps, pointer events, updates, routines, late updates and, last, the
 * destroy queue. Destroying leaves holes in the index and callback lists, so a walk in progress
 * keeps its places; the holes are closed once the queue has run. Callbacks may create, disable or
 * destroy things at nearly any point, which is why flags are set before calls and conditions are
 * read again.
 */
#include "engine/core/Scene.hpp"

#include "engine/core/Routine.hpp"
#include "engine/platform/Log.hpp"

#include <algorithm>

namespace maz {

namespace {
Scene*& CurrentSlot() {
    static Scene* current = nullptr;
    return current;
}
// A function-local static is built on first use, so templates can be registered from static
// initialisers in other files.
std::unordered_map<std::string, Scene::TemplateBuilder>& Templates() {
    static std::unordered_map<std::string, Scene::TemplateBuilder> t;
    return t;
}
// AllComponentsOfType returns a reference, so a class with no list needs an empty one that
// outlives the call.
const std::vector<Component*>& EmptyList() {
    static const std::vector<Component*> empty;
    return empty;
}
bool Live(const GameObject* g) {
    return g && g->activeInHierarchy() && !g->IsPendingDestroy();
}
// Waits and delayed destroys end when game time reaches them within this margin: frame times
// summed in floats (three steps of 0.1 s) fall just short of the wait they add up to.
constexpr double kTimeEpsilon = 1e-5;
} // namespace

Scene::Scene() {
    // The first scene becomes the current one; later scenes need MakeCurrent.
    if (!CurrentSlot()) CurrentSlot() = this;
}

Scene::~Scene() {
    DestroyAll();
    // What was kept for teardown outlives the components and is let go newest first.
    while (!_keptUntilTeardown.empty())
        _keptUntilTeardown.pop_back();
    _routines.clear();
    _systemIndex.clear();
    // Systems go last, newest first: components may still talk to them while being destroyed.
    while (!_systems.empty())
        _systems.pop_back();
    if (CurrentSlot() == this) CurrentSlot() = nullptr;
}

Scene* Scene::Current() {
    return CurrentSlot();
}
void Scene::MakeCurrent() {
    CurrentSlot() = this;
}

// ---------------------------------------------------------------- creating

GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
    // The constructor is private to GameObject and its friends, so std::make_unique cannot call
    // it.
    auto obj = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
    GameObject* raw = obj.get();
    // Objects and components draw from one counter. A parent exists before a child created under
    // it and so has the lower number, which RunDueStarts sorts by.
    raw->_order = _nextOrder++;
    raw->_parent = parent;
    // _activeSelf starts true, so the parent's state alone decides.
    raw->_activeInHierarchy = !parent || parent->_activeInHierarchy;
    (parent ? parent->_children : _roots).push_back(std::move(obj));
    Register(*raw);
    return raw;
}

GameObject* Scene::CreateObject(std::string name, Vec3 position, GameObject* parent) {
    GameObject* g = CreateObject(std::move(name), parent);
    g->transform().SetLocalPosition(position);
    return g;
}

void Scene::Register(GameObject& obj) {
    ++_objectCount;
    AddToTagIndex(obj);
}

void Scene::AddToTagIndex(GameObject& obj) {
    auto& list = _tagIndex[obj._tag];
    // The slot is the list's size before the push, holes included: with 3 places taken the object
    // gets slot 3.
    obj._tagSlot = static_cast<uint32_t>(list.items.size());
    list.items.push_back(&obj);
}

void Scene::RemoveFromTagIndex(GameObject& obj, const std::string& tag) {
    auto it = _tagIndex.find(tag);
    if (it == _tagIndex.end()) return;
    auto& list = it->second;
    // The slot must really hold this object before it is emptied. Erasing instead would shift the
    // later objects and make their slots wrong.
    if (obj._tagSlot < list.items.size() && list.items[obj._tagSlot] == &obj) {
        list.items[obj._tagSlot] = nullptr;
        ++list.holes;
        _indexesDirty = true;
    }
}

// Depth of `type` in the class chain of c (0 = its own class).
static size_t TypeDepth(const Component& c, const TypeInfo* type) {
    size_t d = 0;
    // In a chain Door, Mechanism, Component, a search for Mechanism steps over Door once and gives
    // 1. A type outside the chain gives the full length, here 3.
    for (const TypeInfo* t = c.Type_(); t && t != type; t = t->parent)
        ++d;
    return d;
}

void Scene::CompactIndexes() const {
    if (!_indexesDirty) return;
    _indexesDirty = false;
    for (auto& [tag, list] : _tagIndex) {
        if (list.holes == 0) continue;
        // std::erase keeps the order of the rest, so finds still return the earliest entry first.
        // In [a, null, b] the last one moves from slot 2 to 1, hence the renumbering below.
        std::erase(list.items, nullptr);
        list.holes = 0;
        for (size_t i = 0; i < list.items.size(); ++i)
            list.items[i]->_tagSlot = static_cast<uint32_t>(i);
    }
    for (auto& [type, list] : _typeIndex) {
        if (list.holes == 0) continue;
        std::erase(list.items, nullptr);
        list.holes = 0;
        for (size_t i = 0; i < list.items.size(); ++i) {
            Component* c = list.items[i];
            const size_t d = TypeDepth(*c, type);
            // Classes deeper in the chain have no stored slot; DestroyComponentNow searches for
            // those.
            if (d < Component::kMaxTypeDepth) c->_typeSlots[d] = static_cast<uint32_t>(i);
        }
    }
}

// Shifts entries that ForEachLive reaches by index, so it must not run during such a pass. It is
// called after the destroy queue and at the end of DestroyAll.
void Scene::CompactComponents() {
    if (_componentHoles > 0) {
        std::erase(_components, nullptr);
        _componentHoles = 0;
        for (size_t i = 0; i < _components.size(); ++i)
            _components[i]->_slot = static_cast<uint32_t>(i);
    }
    for (size_t k = 0; k < _frameLists.size(); ++k) {
        if (_frameHoles[k] == 0) continue;
        auto& list = _frameLists[k];
        std::erase(list, nullptr);
        _frameHoles[k] = 0;
        for (size_t i = 0; i < list.size(); ++i)
            list[i]->_frameSlots[k] = static_cast<uint32_t>(i);
    }
    CompactIndexes();
}

void Scene::RegisterTemplate(const std::string& name, TemplateBuilder builder) {
    // Registering a name again replaces its builder.
    Templates()[name] = std::move(builder);
}

bool Scene::HasTemplate(const std::string& name) {
    return Templates().count(name) != 0;
}

GameObject* Scene::Instantiate(const std::string& templateName, GameObject* parent) {
    auto it = Templates().find(templateName);
    if (it == Templates().end()) {
        Log::Error("Instantiate: no template named \"" + templateName + "\"");
        return nullptr;
    }
    return Instantiate(it->second, parent);
}

GameObject* Scene::Instantiate(const TemplateBuilder& builder, GameObject* parent) {
    // While a build is open no Awake runs, so the first Awake finds the whole built tree in place.
    // A builder that instantiates another template raises the depth to 2, and only the outermost
    // EndBuild releases the batch.
    BeginBuild();
    GameObject* root = builder(*this, parent);
    EndBuild();
    return root;
}

void Scene::BeginBuild() {
    ++_buildDepth;
}

void Scene::EndBuild() {
    // Going from 2 to 1 returns, going from 1 to 0 carries on. A call with no build open is
    // ignored.
    if (_buildDepth == 0 || --_buildDepth > 0) return;
    std::vector<Component*> batch;
    // An Awake may open a build of its own and fill _awakeBatch again, so the walk needs its own
    // list. Components that an earlier Awake marked for destruction are skipped.
    batch.swap(_awakeBatch);
    for (Component* c : batch)
        if (!c->_dead && !c->_pendingDestroy) AwakeAndEnable(*c);
}

// Puts the component in every list before any callback runs, so its own Awake can already find it
// and add others beside it.
void Scene::OnComponentAdded(Component& c) {
    ++_hierarchyGeneration;
    c._order = _nextOrder++;
    c._slot = static_cast<uint32_t>(_components.size());
    _components.push_back(&c);
    size_t depth = 0;
    // Enters the component under each class of its chain, so a find by base class also returns
    // derived components.
    for (const TypeInfo* t = c.Type_(); t; t = t->parent, ++depth) {
        auto& list = _typeIndex[t].items;
        if (depth < Component::kMaxTypeDepth) c._typeSlots[depth] = static_cast<uint32_t>(list.size());
        list.push_back(&c);
    }
    // Only overridden callbacks get an entry: a mask of 6 has bits 1 and 2 set, so the component
    // joins the Update and LateUpdate lists.
    for (size_t k = 0; k < _frameLists.size(); ++k)
        if (c._frameCallbacks & (1u << k)) {
            c._frameSlots[k] = static_cast<uint32_t>(_frameLists[k].size());
            _frameLists[k].push_back(&c);
        }
    // Queued even when inactive or disabled; RunDueStarts keeps it waiting until it may start.
    c._startQueued = true;
    _startQueue.push_back(&c);
    _startsMaybeDue = true;
    if (_buildDepth > 0)
        _awakeBatch.push_back(&c);
    else
        AwakeAndEnable(c);
}

// Can be called repeatedly for one component, since the flags let Awake through once and OnEnable
// once per OnDisable. The batch relies on this, as an object switched off and on during a build is
// entered twice. On an inactive object nothing happens until ActivateTree comes by.
void Scene::AwakeAndEnable(Component& c) {
    _startsMaybeDue = true;
    GameObject& g = c.gameObject();
    if (!g._activeInHierarchy || c._dead) return;
    if (!c._awoken) {
        c._awoken = true;
        c.Awake();
    }
    // Read again because Awake may have disabled the component or deactivated its object.
    if (c._enabled && !c._enabledCalled && g._activeInHierarchy && !c._dead) {
        // Set before the call, so a component that disables itself inside OnEnable still gets its
        // OnDisable.
        c._enabledCalled = true;
        c.OnEnable();
    }
}

// ---------------------------------------------------------------- activation

void Scene::OnActiveChanged(GameObject& obj, bool nowActive) {
    if (nowActive)
        ActivateTree(obj);
    else
        DeactivateTree(obj);
}

void Scene::ActivateTree(GameObject& obj) {
    // Set before the callbacks, which must see the object as active.
    obj._activeInHierarchy = true;
    _startsMaybeDue = true;
    if (_buildDepth > 0) {
        for (auto& c : obj._components)
            _awakeBatch.push_back(c.get());
    } else {
        // Index loop: a callback may add components.
        for (size_t i = 0; i < obj._components.size(); ++i)
            AwakeAndEnable(*obj._components[i]);
    }
    for (size_t i = 0; i < obj._children.size(); ++i) {
        GameObject& ch = *obj._children[i];
        // A child switched off by itself stays off with its subtree. One that a callback has
        // already activated is not walked again.
        if (ch._activeSelf && !ch._activeInHierarchy) ActivateTree(ch);
    }
}

void Scene::DeactivateTree(GameObject& obj) {
    obj._activeInHierarchy = false;
    for (size_t i = 0; i < obj._components.size(); ++i) {
        Component& c = *obj._components[i];
        // Deactivation ends routines for good; activating the object again does not resume them.
        StopRoutines(c);
        if (c._enabledCalled) {
            // Cleared first, so a nested disable from inside OnDisable cannot deliver it twice.
            c._enabledCalled = false;
            c.OnDisable();
        }
    }
    for (size_t i = 0; i < obj._children.size(); ++i) {
        GameObject& ch = *obj._children[i];
        if (ch._activeInHierarchy) DeactivateTree(ch);
    }
}

void Scene::OnComponentEnabledChanged(Component& c) {
    if (c._enabled) {
        _startsMaybeDue = true;
        if (_buildDepth > 0)
            _awakeBatch.push_back(&c);
        else
            AwakeAndEnable(c);
    } else if (c._enabledCalled) {
        // Routines go on while a component is merely disabled: RunRoutines checks the object's
        // active state, not _enabled.
        c._enabledCalled = false;
        c.OnDisable();
    }
}

void Scene::OnTagChanged(GameObject& obj, const std::string& oldTag) {
    // Removal comes first because both calls use the one _tagSlot, and adding would overwrite the
    // place to be emptied.
    RemoveFromTagIndex(obj, oldTag);
    AddToTagIndex(obj);
}

// ---------------------------------------------------------------- destroying

void Scene::Destroy(GameObject* obj, float delaySeconds) {
    if (!obj || obj->_destroyed || obj->_pendingDestroy) return;
    if (delaySeconds <= 0) {
        // Marked at once, so finds and frame callbacks skip the object although it exists until
        // RunDestroyQueue. A delayed destroy leaves it unmarked and fully working: asked for at
        // time 10 with a delay of 2, it falls due at 12. If the object goes earlier, the queued
        // Ref reads empty.
        MarkPending(*obj);
        _destroyQueue.push_back({Ref<GameObject>(obj), _time.time});
    } else {
        _destroyQueue.push_back({Ref<GameObject>(obj), _time.time + delaySeconds});
    }
}

void Scene::MarkPending(GameObject& obj) {
    obj._pendingDestroy = true;
    // Marks the whole subtree, so a check on one object need not climb its parents.
    for (auto& c : obj._children)
        MarkPending(*c);
}

void Scene::Destroy(Component* c) {
    if (!c || c->_dead || c->_pendingDestroy) return;
    c->_pendingDestroy = true;
    _componentDestroyQueue.push_back(Ref<Component>(c));
}

void Scene::DestroyChildren(GameObject* obj) {
    if (!obj) return;
    for (GameObject* ch : obj->children())
        Destroy(ch);
}

void Scene::KeepUntilTeardown(std::shared_ptr<void> owned) {
    // A shared_ptr<void> still runs the deleter of the type it was made from.
    if (owned) _keptUntilTeardown.push_back(std::move(owned));
}

void Scene::DestroyAll() {
    _tearingDown = true;
    // The list is read afresh on each round, so root objects created by an OnDestroy are destroyed
    // too.
    while (!_roots.empty()) {
        GameObject& last = *_roots.back();
        MarkPending(last);
        DestroyNow(last);
    }
    _destroyQueue.clear();
    _componentDestroyQueue.clear();
    _startQueue.clear();
    _startsMaybeDue = false;
    _awakeBatch.clear();
    CompactComponents();
    _tearingDown = false;
}

// Stops the routines, then delivers OnDisable and OnDestroy, then tells the systems, and last
// empties the component's places in the lists. The component stays in memory throughout; the
// caller frees it afterwards.
void Scene::DestroyComponentNow(Component& c) {
    if (c._dead) return;
    StopRoutines(c);
    if (c._enabledCalled) {
        c._enabledCalled = false;
        c.OnDisable();
    }
    c._dead = true;
    ++_hierarchyGeneration;
    // A component that never awoke, such as one on an object that was never active, gets no
    // OnDestroy.
    if (c._awoken) c.OnDestroy();
    for (auto& sys : _systems)
        sys->OnComponentDestroyed(c);
    size_t depth = 0;
    for (const TypeInfo* t = c.Type_(); t; t = t->parent, ++depth) {
        auto it = _typeIndex.find(t);
        if (it == _typeIndex.end()) continue;
        auto& list = it->second;
        // The stored slot gives the place directly if it still holds this component; otherwise the
        // list is searched.
        if (depth < Component::kMaxTypeDepth && c._typeSlots[depth] < list.items.size() &&
            list.items[c._typeSlots[depth]] == &c) {
            list.items[c._typeSlots[depth]] = nullptr;
        } else {
            std::replace(list.items.begin(), list.items.end(), &c, static_cast<Component*>(nullptr));
        }
        ++list.holes;
        _indexesDirty = true;
    }
    if (c._slot < _components.size() && _components[c._slot] == &c) {
        _components[c._slot] = nullptr;
        ++_componentHoles;
    }
    for (size_t k = 0; k < _frameLists.size(); ++k) {
        auto& list = _frameLists[k];
        if ((c._frameCallbacks & (1u << k)) && c._frameSlots[k] < list.size() &&
            list[c._frameSlots[k]] == &c) {
            list[c._frameSlots[k]] = nullptr;
            ++_frameHoles[k];
        }
    }
    // The start queue is dropped whole at teardown; otherwise it is short (components created this
    // frame that have not started yet).
    if (c._startQueued && !_tearingDown) std::erase(_startQueue, &c);
    // EndBuild would otherwise follow a pointer to a freed component.
    if (!_awakeBatch.empty()) std::erase(_awakeBatch, &c);
}

void Scene::DestroyNow(GameObject& obj) {
    if (obj._destroyed) return;
    // Set before the callbacks, so a destroy of the same object from inside them returns at once.
    obj._destroyed = true;
    // Children first, last to first, so a parent's OnDestroy still sees nothing half-gone above it.
    while (!obj._children.empty()) {
        GameObject& ch = *obj._children.back();
        ch._pendingDestroy = true;
        // Removes the child from _children, which is what brings this loop to its end.
        DestroyNow(ch);
    }
    // Tests i and then lowers it: 3 components are visited as 2, 1, 0, and an empty list is not
    // entered although size_t has no negative values.
    for (size_t i = obj._components.size(); i-- > 0;)
        DestroyComponentNow(*obj._components[i]);
    RemoveFromTagIndex(obj, obj._tag);
    --_objectCount;
    // Searched from the back: teardown and subtree destroys take the last child first.
    auto& list = obj._parent ? obj._parent->_children : _roots;
    auto it = std::find_if(list.rbegin(), list.rend(), [&](auto& p) { return p.get() == &obj; });
    // base() of a reverse iterator points one element further on; for the last element it is
    // end(). std::next steps back by one, so erase gets the element that was found.
    if (it != list.rend()) list.erase(std::next(it).base()); // deletes the object and its components
}

void Scene::RunDestroyQueue() {
    // Callbacks may queue more destroys, so rounds repeat until one destroys nothing. After 16
    // rounds the rest stays queued for the next call.
    for (int guard = 0; guard < 16; ++guard) {
        bool any = false;
        if (!_componentDestroyQueue.empty()) {
            // Taken out whole, because an OnDestroy may push to the member while this loop runs.
            auto queue = std::move(_componentDestroyQueue);
            _componentDestroyQueue.clear();
            for (auto& r : queue) {
                if (Component* c = r.Get()) {
                    DestroyComponentNow(*c);
                    GameObject& g = c->gameObject();
                    // Looked up after the callbacks, which may have changed the component list.
                    // The erase deletes the component and so releases its handle.
                    auto it = std::find_if(g._components.begin(), g._components.end(),
                                           [&](auto& p) { return p.get() == c; });
                    if (it != g._components.end()) g._components.erase(it);
                    any = true;
                }
            }
        }
        // Due entries are collected first, since destroying them may push to _destroyQueue and
        // invalidate its iterators.
        std::vector<Ref<GameObject>> due;
        for (auto it = _destroyQueue.begin(); it != _destroyQueue.end();) {
            if (it->when <= _time.time + kTimeEpsilon) {
                due.push_back(it->obj);
                it = _destroyQueue.erase(it);
            } else {
                ++it;
            }
        }
        for (auto& r : due) {
            if (GameObject* g = r.Get()) {
                // Delayed objects, and children added since the first marking, are marked only
                // here.
                MarkPending(*g);
                DestroyNow(*g);
                any = true;
            }
        }
        if (!any) break;
    }
    CompactComponents();
}

// ---------------------------------------------------------------- finds

GameObject* Scene::FindInTree(GameObject& g, std::string_view name) const {
    // An inactive or dying object hides everything below it. Otherwise the search goes parent
    // first, then the children in order.
    if (!Live(&g)) return nullptr;
    if (g._name == name) return &g;
    for (auto& c : g._children)
        if (GameObject* r = FindInTree(*c, name)) return r;
    return nullptr;
}

GameObject* Scene::Find(std::string_view name) const {
    for (auto& r : _roots)
        if (GameObject* g = FindInTree(*r, name)) return g;
    return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    auto it = _tagIndex.find(std::string(tag));
    if (it == _tagIndex.end()) return nullptr;
    // Goes by when each object got its tag, not by its place in the tree.
    for (GameObject* g : it->second.items)
        if (g && Live(g)) return g;
    return nullptr;
}

std::vector<GameObject*> Scene::FindAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    auto it = _tagIndex.find(std::string(tag));
    if (it == _tagIndex.end()) return out;
    for (GameObject* g : it->second.items)
        if (g && Live(g)) out.push_back(g);
    return out;
}

Component* Scene::FindComponent(const TypeInfo* type) const {
    auto it = _typeIndex.find(type);
    if (it == _typeIndex.end()) return nullptr;
    // The list includes derived classes. A disabled component still counts as long as its object
    // is active.
    for (Component* c : it->second.items)
        if (c && !c->_pendingDestroy && Live(&c->gameObject())) return c;
    return nullptr;
}

std::vector<Component*> Scene::FindComponents(const TypeInfo* type) const {
    std::vector<Component*> out;
    auto it = _typeIndex.find(type);
    if (it == _typeIndex.end()) return out;
    for (Component* c : it->second.items)
        if (c && !c->_pendingDestroy && Live(&c->gameObject())) out.push_back(c);
    return out;
}

// Gives the scene's own list, so it changes as components come and go. Unlike FindComponents it
// includes inactive objects and components waiting to be destroyed.
const std::vector<Component*>& Scene::AllComponentsOfType(const TypeInfo* type) const {
    CompactIndexes(); // callers walk the list without checking for holes
    auto it = _typeIndex.find(type);
    return it == _typeIndex.end() ? EmptyList() : it->second.items;
}

std::vector<GameObject*> Scene::roots() const {
    std::vector<GameObject*> out;
    for (auto& r : _roots)
        out.push_back(r.get());
    return out;
}

// ---------------------------------------------------------------- the frame

void Scene::RunDueStarts() {
    // Nothing added, awoken, enabled or activated since the last run: whatever waited still waits.
    if (_startQueue.empty() || !_startsMaybeDue) return;
    // Cleared before the Starts run, so one that enables or activates something sets it again for
    // the next run.
    _startsMaybeDue = false;
    // Creation order, parents before children (a parent object is always created first). The
    // keys are unique, so sorting the new tail and merging it in gives the one order there is.
    auto before = [](Component* a, Component* b) {
        if (a->_gameObject->_order != b->_gameObject->_order)
            return a->_gameObject->_order < b->_gameObject->_order;
        return a->_order < b->_order;
    };
    // In a queue with keys 1, 4, 6, 5, 3 the sorted part ends after 6; the tail becomes 3, 5 and
    // merging gives 1, 3, 4, 5, 6.
    auto sortedEnd = std::is_sorted_until(_startQueue.begin(), _startQueue.end(), before);
    if (sortedEnd != _startQueue.end()) {
        std::sort(sortedEnd, _startQueue.end(), before);
        std::inplace_merge(_startQueue.begin(), sortedEnd, _startQueue.end(), before);
    }
    std::vector<Component*> waiting;
    waiting.swap(_startWaiting);
    waiting.clear();
    // Index loop: Starts may create objects whose Starts run in this same pass.
    for (size_t i = 0; i < _startQueue.size(); ++i) {
        Component* c = _startQueue[i];
        if (!c || c->_dead || c->_started) continue;
        // Kept in the queue for now; DestroyComponentNow takes it out.
        if (c->_pendingDestroy || c->_gameObject->_pendingDestroy) {
            waiting.push_back(c);
            continue;
        }
        if (!c->_awoken || !c->_enabled || !c->_gameObject->_activeInHierarchy) {
            waiting.push_back(c);
            continue;
        }
        // Both flags change before the call, so nothing that Start sets off can start this
        // component again.
        c->_started = true;
        c->_startQueued = false;
        c->Start();
    }
    // The queue now holds the waiting ones, and its old buffer is emptied and handed on.
    _startQueue.swap(waiting);
    waiting.clear();
    _startWaiting.swap(waiting); // keeps its buffer for the next run
}

template <class F>
void Scene::ForEachLive(Component::FrameCallback which, F&& f) {
    const auto& list = _frameLists[which];
    size_t n = list.size(); // components added during the pass wait for the next frame
    for (size_t i = 0; i < n && i < list.size(); ++i) {
        Component* c = list[i];
        // Checked right before each call, because an earlier callback in the same pass may have
        // disabled or destroyed this component. _started keeps frame callbacks from coming before
        // Start.
        if (c && c->_started && c->_enabled && !c->_dead && !c->_pendingDestroy &&
            c->_gameObject->_activeInHierarchy && !c->_gameObject->_pendingDestroy)
            f(*c);
    }
}

void Scene::Tick(float dt) {
    if (dt < 0) dt = 0;
    // With dt 0.02 and timeScale 0.5 game time moves by 0.01 while unscaledTime moves by 0.02. A
    // timeScale of 0 stops game time, but frames still count.
    _time.deltaTime = dt * _time.timeScale;
    _time.time += _time.deltaTime;
    _time.unscaledTime += dt;
    ++_time.frameCount;

    // Gives objects made since the last run their Start before the first fixed step. The second
    // run below serves those made during the steps.
    RunDueStarts();

    _fixedAccumulator += _time.deltaTime;
    // The phase holds its snapshot, so a system made meanwhile cannot free what it walks.
    auto EachSystem = [this](auto&& call) {
        const auto systems = SystemsInOrder();
        for (SceneSystem* sys : *systems)
            call(*sys);
    };
    int steps = 0;
    // With 0.05 accumulated and a step of 0.02, two steps run and 0.01 is carried over. The small
    // margin keeps rounding from putting off a step that is due.
    while (_fixedAccumulator + 1e-7 >= _time.fixedDeltaTime && steps < 8) {
        _time.inFixedStep = true;
        ForEachLive(Component::kFixedUpdate, [](Component& c) { c.FixedUpdate(); });
        EachSystem([&](SceneSystem& sys) { sys.FixedStep(_time.fixedDeltaTime); });
        _time.inFixedStep = false;
        _fixedAccumulator -= _time.fixedDeltaTime;
        ++steps;
    }
    if (steps == 8) _fixedAccumulator = 0; // far behind: drop the rest rather than spiral

    RunDueStarts();
    EachSystem([&](SceneSystem& sys) { sys.PointerEvents(); });
    ForEachLive(Component::kUpdate, [](Component& c) { c.Update(); });
    RunRoutines();
    EachSystem([&](SceneSystem& sys) { sys.AfterUpdate(_time.deltaTime); });
    ForEachLive(Component::kLateUpdate, [](Component& c) { c.LateUpdate(); });
    EachSystem([&](SceneSystem& sys) { sys.LateStep(); });
    // Comes last, so objects destroyed during the frame stay in memory until its passes are over.
    RunDestroyQueue();
}

void Scene::NotifyPause(bool paused) {
    // Collected as refs before any call, since a callback may add components to the list being
    // walked or destroy a later target.
    std::vector<Ref<Component>> targets;
    for (Component* c : _components)
        if (c && c->_awoken && c->isActiveAndEnabled()) targets.emplace_back(c);
    for (auto& r : targets)
        if (Component* c = r.Get()) c->OnApplicationPause(paused);
}

void Scene::NotifyQuit() {
    std::vector<Ref<Component>> targets;
    for (Component* c : _components)
        if (c && c->_awoken && c->isActiveAndEnabled()) targets.emplace_back(c);
    for (auto& r : targets)
        if (Component* c = r.Get()) c->OnApplicationQuit();
}

// ---------------------------------------------------------------- routines

namespace {
// Ties between waits that end at the same time go to the wait armed first.
void ArmWait(RoutineState& s, const Time& t) {
    static uint64_t armed = 0;
    // The counter only rises, so no two waits share a number and the sort in RunRoutines has no
    // ties left.
    s.sequence = ++armed;
    auto& p = s.handle.promise();
    switch (p.wait) {
    case RoutineWait::Seconds:
        s.wakeTime = t.time + p.seconds;
        // Even Seconds(0) waits for the next frame. At time 10 in frame 5, Seconds(0.3f) gives a
        // wakeTime of about 10.3 and a wakeFrame of 6.
        s.wakeFrame = t.frameCount + 1;
        break;
    case RoutineWait::NextFrame:
    case RoutineWait::Until:
    case RoutineWait::None:
        s.wakeTime = t.time;
        s.wakeFrame = t.frameCount + 1;
        break;
    }
}
} // namespace

void Scene::AddRoutine(Component&, std::unique_ptr<RoutineState> routine) {
    // The coroutine has already run to its first wait, so its promise says what to wait for.
    ArmWait(*routine, _time);
    _routines.push_back(std::move(routine));
}

void Scene::StopRoutines(Component& owner) {
    // Only cuts the tie to the owner, and RunRoutines destroys the frame later. A routine may stop
    // its own component's routines, and its frame must not be destroyed while it runs.
    for (auto& r : _routines)
        if (r->owner.Id() == owner.HandleId()) r->owner.Reset();
}

void Scene::RunRoutines() {
    if (_routines.empty()) return;
    struct Due {
        RoutineState* state;
        double when;
    };
    std::vector<Due> due;
    // An Until predicate may start routines and grow the vector, so the count is fixed and access
    // goes by index. The states live on the heap, so the pointers kept in due stay valid.
    const size_t n = _routines.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineState* s = _routines[i].get();
        Component* owner = s->owner.Get();
        if (!owner || owner->_dead || !owner->_gameObject->_activeInHierarchy) continue;
        if (_time.frameCount < s->wakeFrame) continue;
        auto& p = s->handle.promise();
        bool ready = false;
        switch (p.wait) {
        case RoutineWait::Seconds:
            ready = _time.time + kTimeEpsilon >= s->wakeTime;
            break;
        case RoutineWait::Until:
            ready = !p.until || p.until();
            break;
        default:
            ready = true;
        }
        // A timed wait sorts by its planned end: if a frame reaches 1.0, waits ending at 0.7 and
        // 0.9 resume in that order, before a NextFrame, which counts as 1.0.
        if (ready) due.push_back({s, p.wait == RoutineWait::Seconds ? s->wakeTime : _time.time});
    }
    std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) {
        if (a.when != b.when) return a.when < b.when;
        return a.state->sequence < b.state->sequence;
    });
    for (Due& d : due) {
        RoutineState* s = d.state;
        // Checked again, since a routine resumed earlier in this loop may have stopped or
        // destroyed this one's owner.
        Component* owner = s->owner.Get();
        if (!owner || owner->_dead || !owner->_gameObject->_activeInHierarchy) continue;
        // Clears the old wait so it cannot be taken for the next one; dropping until also frees
        // what the predicate captured.
        s->handle.promise().wait = RoutineWait::None;
        s->handle.promise().until = nullptr;
        s->handle.resume();
        // done() can still be asked after the end because the coroutine suspends at its final
        // point instead of freeing its frame.
        if (s->handle.done())
            s->owner.Reset();
        else
            ArmWait(*s, _time);
    }
    // Drop finished and orphaned routines (destroying their frames).
    std::erase_if(_routines, [](const std::unique_ptr<RoutineState>& r) {
        Component* o = r->owner.Get();
        return !o || o->_dead || r->handle.done();
    });
}

// ---------------------------------------------------------------- free helpers

GameObject* Find(std::string_view name) {
    // With no current scene the result is nullptr.
    return Scene::Current() ? Scene::Current()->Find(name) : nullptr;
}
GameObject* FindWithTag(std::string_view tag) {
    return Scene::Current() ? Scene::Current()->FindWithTag(tag) : nullptr;
}
void Destroy(GameObject* obj, float delaySeconds) {
    // Goes to the object's own scene, which need not be the current one.
    if (obj) obj->scene().Destroy(obj, delaySeconds);
}
GameObject* Instantiate(const std::string& templateName, GameObject* parent) {
    return Scene::Current() ? Scene::Current()->Instantiate(templateName, parent) : nullptr;
}

} // namespace maz
