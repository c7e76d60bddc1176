#pragma once
// The scene: owns every object, runs the lifecycle and the frame.
//
// Frame order (Tick):
//   due Starts -> fixed steps (FixedUpdate, then each system's FixedStep: physics step, write-back,
//   queued contacts) -> due Starts -> systems' PointerEvents (UI and collider pointer) -> Update ->
//   routines -> systems' AfterUpdate (tweens) -> LateUpdate -> systems' LateStep -> destroy queue.
// Platform events and input come before Tick (the app), rendering after it. Within a phase the
// systems run in the fixed order of SystemOrder below (scene loader, physics, UI events, collider
// pointer, tweens, rendering, then the game's own), not in the order they happened to be made.
//
// Lifecycle: Awake runs inside the call that creates the component (for a template, once the whole
// tree is built, before Instantiate returns), when the object is active; OnEnable follows. Start
// runs before the first Update, never inside the creating call, in creation order (parents first),
// and waits until the object is first active. Destroy is deferred to the end of the frame.
#include "engine/core/GameObject.hpp"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace maz {

class Routine;
struct RoutineState;

struct Time {
    float deltaTime = 1.0f / 60.0f;      // scaled frame time of the current frame
    float fixedDeltaTime = 1.0f / 50.0f; // physics step
    double time = 0;                     // scaled game time since the scene began
    double unscaledTime = 0;
    float timeScale = 1.0f;
    uint64_t frameCount = 0;
    bool inFixedStep = false;
};

// Within each phase of the frame (see Scene::Tick), systems run by their order, lowest first, and
// in creation order where two share one. A system class sets its own with
// `static constexpr int kSystemOrder = SystemOrder::...;`; a system without one runs after the
// engine's. Pointer phase: UI events first (a press on the interface is the interface's), then
// presses on world colliders.
namespace SystemOrder {
inline constexpr int SceneLoader = 0;
inline constexpr int Physics = 10;
inline constexpr int UIEvents = 20;
inline constexpr int ColliderPointer = 30;
inline constexpr int Tweens = 40;
inline constexpr int Render = 50;
inline constexpr int Game = 100;
} // namespace SystemOrder

template <class T>
constexpr int SystemOrderOf() {
    if constexpr (requires { T::kSystemOrder; })
        return T::kSystemOrder;
    else
        return SystemOrder::Game;
}

// Engine services that hook into the frame (physics, tweens, UI events, rendering lists).
class SceneSystem {
public:
    explicit SceneSystem(Scene& scene) : _scene(scene) {}
    virtual ~SceneSystem() = default;
    SceneSystem(const SceneSystem&) = delete;
    SceneSystem& operator=(const SceneSystem&) = delete;
    Scene& scene() const { return _scene; }

    virtual void FixedStep(float /*dt*/) {}
    virtual void PointerEvents() {}
    virtual void AfterUpdate(float /*dt*/) {}
    virtual void LateStep() {}
    // A component is about to be destroyed (after its OnDisable/OnDestroy).
    virtual void OnComponentDestroyed(Component& /*c*/) {}

    // Its place within a frame phase (see SystemOrder); set by the scene when it makes the system.
    int order() const { return _order; }

private:
    friend class Scene;
    void SetOrder(int order) { _order = order; }
    Scene& _scene;
    int _order = SystemOrder::Game;
};

class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene free functions and statics use. A new scene becomes current when there is none.
    static Scene* Current();
    void MakeCurrent();

    Time& time() { return _time; }
    const Time& time() const { return _time; }

    // Creating. The object is active and at the top of the scene (or under parent, local values kept).
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    GameObject* CreateObject(std::string name, Vec3 position, GameObject* parent = nullptr);

    // Templates: named builders that construct a fresh tree under parent and return its root.
    using TemplateBuilder = std::function<GameObject*(Scene&, GameObject* parent)>;
    static void RegisterTemplate(const std::string& name, TemplateBuilder builder);
    static bool HasTemplate(const std::string& name);
    GameObject* Instantiate(const std::string& templateName, GameObject* parent = nullptr);
    GameObject* Instantiate(const TemplateBuilder& builder, GameObject* parent = nullptr);
    // Batches Awake (and OnEnable) until the outermost batch ends: a builder's components see
    // every field the builder set. Instantiate opens one.
    void BeginBuild();
    void EndBuild();

    // Destroying: deferred to the end of the frame (or after delaySeconds of game time); the whole
    // subtree goes. Destroying twice is harmless.
    void Destroy(GameObject* obj, float delaySeconds = 0);
    void Destroy(Component* c);
    void DestroyChildren(GameObject* obj);
    void DestroyAll(); // everything, now (scene teardown): OnDisable/OnDestroy run

    // The scene holds a share of `owned` until every object is gone (and before its systems go):
    // for state that components reach while the scene tears down, such as the message buses and
    // services the game manager builds. Kept in the order given, released newest first.
    void KeepUntilTeardown(std::shared_ptr<void> owned);

    // Finds: active objects only, objects being destroyed skipped.
    GameObject* Find(std::string_view name) const;       // first in scene order
    GameObject* FindWithTag(std::string_view tag) const; // first created
    std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
    Component* FindComponent(const TypeInfo* type) const;
    std::vector<Component*> FindComponents(const TypeInfo* type) const;
    template <class T>
    T* FindObjectOfType() const {
        return static_cast<T*>(FindComponent(T::StaticType()));
    }
    template <class T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> out;
        for (Component* c : FindComponents(T::StaticType()))
            out.push_back(static_cast<T*>(c));
        return out;
    }
    // Every live component of a type, active or not, in creation order (renderers, physics).
    const std::vector<Component*>& AllComponentsOfType(const TypeInfo* type) const;
    std::vector<GameObject*> roots() const;
    size_t objectCount() const { return _objectCount; }
    // Changes whenever an object moves to another parent or a component is added or destroyed:
    // work that depends on the tree's shape (the UI layout) is redone only after one.
    uint64_t hierarchyGeneration() const { return _hierarchyGeneration; }

    // The frame.
    void Tick(float dt);
    void RunDueStarts();
    // Application notices: to every active, enabled component.
    void NotifyPause(bool paused);
    void NotifyQuit();

    // Systems, created on first use: scene.System<PhysicsWorld>().
    template <class T>
    T& System() {
        auto it = _systemIndex.find(std::type_index(typeid(T)));
        if (it != _systemIndex.end()) return static_cast<T&>(*it->second);
        auto sys = std::make_unique<T>(*this);
        T& ref = *sys;
        sys->SetOrder(SystemOrderOf<T>());
        _systemIndex.emplace(std::type_index(typeid(T)), sys.get());
        auto at = std::upper_bound(_systems.begin(), _systems.end(), sys->order(),
                                   [](int order, const auto& s) { return order < s->order(); });
        _systems.insert(at, std::move(sys));
        _systemSnapshot.reset();
        return ref;
    }
    template <class T>
    T* FindSystem() const {
        auto it = _systemIndex.find(std::type_index(typeid(T)));
        return it == _systemIndex.end() ? nullptr : static_cast<T*>(it->second);
    }

    // Routines (used by Component::StartRoutine).
    void AddRoutine(Component& owner, std::unique_ptr<RoutineState> routine);
    void StopRoutines(Component& owner);
    size_t routineCount() const { return _routines.size(); }

    // Hooks the engine layer uses.
    void OnTagChanged(GameObject& obj, const std::string& oldTag);
    void OnComponentAdded(Component& c);
    void OnActiveChanged(GameObject& obj, bool nowActive);
    void OnComponentEnabledChanged(Component& c);

private:
    friend class GameObject;
    void Register(GameObject& obj);
    void AwakeAndEnable(Component& c);
    void ActivateTree(GameObject& obj);
    void DeactivateTree(GameObject& obj);
    void MarkPending(GameObject& obj);
    void DestroyNow(GameObject& obj);
    void DestroyComponentNow(Component& c);
    void RunDestroyQueue();
    void RunRoutines();
    template <class F>
    void ForEachLive(Component::FrameCallback which, F&& f);
    GameObject* FindInTree(GameObject& g, std::string_view name) const;

    Time _time;
    double _fixedAccumulator = 0;
    uint64_t _nextOrder = 1;
    uint64_t _hierarchyGeneration = 0;
    size_t _objectCount = 0;
    int _buildDepth = 0;
    std::vector<Component*> _awakeBatch;

    std::vector<std::unique_ptr<GameObject>> _roots;
    std::vector<Component*> _components; // live, creation order (may hold nulls until compacted)
    // Components that override FixedUpdate / Update / LateUpdate, creation order (nulls until
    // compacted, like _components): only these are walked each frame.
    std::array<std::vector<Component*>, Component::kFrameCallbacks> _frameLists;
    std::array<size_t, Component::kFrameCallbacks> _frameHoles{};
    // Starts not run yet. The waiting ones (inactive objects, disabled components) stay in start
    // order; new ones are sorted in when the queue is next run, which it is only after a
    // component was added, awoken, enabled or activated since the last run.
    std::vector<Component*> _startQueue;
    std::vector<Component*> _startWaiting; // the next queue, built while one runs
    bool _startsMaybeDue = false;
    // Tag and type lists in creation order. A destroy clears its entry in place (each object and
    // component knows its slot) and the lists are compacted once per destroy flush, so tearing
    // down n objects costs O(n), not O(n^2).
    template <class T>
    struct SlotList {
        std::vector<T*> items;
        size_t holes = 0;
    };
    mutable std::unordered_map<std::string, SlotList<GameObject>> _tagIndex;
    mutable std::unordered_map<const TypeInfo*, SlotList<Component>> _typeIndex;
    size_t _componentHoles = 0;
    void AddToTagIndex(GameObject& obj);
    void RemoveFromTagIndex(GameObject& obj, const std::string& tag);
    void CompactIndexes() const;
    void CompactComponents();
    // The system list in order, as a snapshot the phases walk: a system made during a phase joins
    // from the next phase. Rebuilt only when a system is added, so a frame allocates nothing here.
    std::shared_ptr<const std::vector<SceneSystem*>> SystemsInOrder() {
        if (!_systemSnapshot) {
            auto snapshot = std::make_shared<std::vector<SceneSystem*>>();
            snapshot->reserve(_systems.size());
            for (auto& s : _systems)
                snapshot->push_back(s.get());
            _systemSnapshot = std::move(snapshot);
        }
        return _systemSnapshot;
    }
    std::shared_ptr<const std::vector<SceneSystem*>> _systemSnapshot;
    struct PendingDestroy {
        Ref<GameObject> obj;
        double when;
    };
    std::vector<PendingDestroy> _destroyQueue;
    std::vector<Ref<Component>> _componentDestroyQueue;
    std::vector<std::unique_ptr<RoutineState>> _routines;
    std::vector<std::unique_ptr<SceneSystem>> _systems;
    std::vector<std::shared_ptr<void>> _keptUntilTeardown;
    std::unordered_map<std::type_index, SceneSystem*> _systemIndex;
    bool _tearingDown = false;
    mutable bool _indexesDirty = false;
};

// The interface I on the first active object with this tag.
template <class I>
I* FindInterfaceWithTag(const Scene& scene, std::string_view tag) {
    GameObject* g = scene.FindWithTag(tag);
    return g ? g->GetInterface<I>() : nullptr;
}

// Free helpers over the current scene.
GameObject* Find(std::string_view name);
GameObject* FindWithTag(std::string_view tag);
void Destroy(GameObject* obj, float delaySeconds = 0);
GameObject* Instantiate(const std::string& templateName, GameObject* parent = nullptr);

} // namespace maz
