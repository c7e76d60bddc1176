#pragma once
// Shared by the physics .cpp files only: the world's bookkeeping. Box2D types are only named here
// (declared, not included); the .cpp files include Box2D.
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody2D.hpp"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class b2World;
class b2Body;
class b2Fixture;
class b2ContactListener;

namespace maz::physics_detail {

struct BodyRec;

struct ColliderRec {
    Collider2D* comp = nullptr; // valid while registered
    Ref<GameObject> object;
    uint64_t id = 0;         // never reused: pair keys stay unique
    size_t index = 0;        // in Impl::colliders
    BodyRec* body = nullptr; // nullptr: not attached yet
    bool sensor = false;     // the trigger flag its fixtures were built with
    bool shapeDirty = true;
    bool moved = false; // queued for the sensor pass
    bool warnedDegenerate = false;
    uint64_t chainSig = 0; // identity of the ancestor chain when last attached
    Affine world;          // its object's world matrix at the last sync
    uint64_t syncedAt = 0; // Transform::Clock() when `world` was taken (unchanged chain: skipped)
    bool changed = true;   // `world` was taken anew in the last sync
    Affine rel;            // world matrix in the body's frame, as built
    std::vector<b2Fixture*> fixtures;
    std::vector<ColliderRec*> customPartners; // pairs found by our own overlap pass
};

struct BodyRec {
    b2Body* body = nullptr;
    Ref<GameObject> owner;     // the object whose transform drives it
    Rigidbody2D* rb = nullptr; // nullptr: a collider's own static body
    ColliderRec* staticOwner = nullptr;
    size_t index = 0; // in Impl::bodies
    bool synced = false;
    Affine world;          // owner's world matrix at the last sync / write-back
    uint64_t syncedAt = 0; // Transform::Clock() when `world` was taken
    float angle = 0;       // radians, the frame the fixtures are built in
    int depth = 0;
    bool massDirty = false;
    bool restoreVelocity = false; // a MovePosition step is under way
    Vec2 savedVelocity;           // Box2D units
    std::vector<ColliderRec*> colliders;
    bool dynamic() const;
};

struct PairKey {
    uint64_t lo = 0, hi = 0;
    bool operator==(const PairKey&) const = default;
};
struct PairKeyHash {
    size_t operator()(const PairKey& k) const {
        return static_cast<size_t>(k.lo * 0x9E3779B97F4A7C15ull ^
                                   (k.hi + 0x632BE59BD9B4E019ull + (k.lo << 6)));
    }
};
inline PairKey MakeKey(const ColliderRec& a, const ColliderRec& b) {
    return a.id < b.id ? PairKey{a.id, b.id} : PairKey{b.id, a.id};
}

// A touching (or recently touching) pair of colliders. Box2D reports fixture contacts; several of
// them (wall cells) make one collider pair.
struct Pair {
    ColliderRec* a = nullptr; // lower id
    ColliderRec* b = nullptr;
    int count = 0;       // touching Box2D contacts
    bool custom = false; // found by our overlap pass
    bool trigger = false;
    bool reportedA = false, reportedB = false; // enter delivered to that side
    bool queued = false;                       // in Impl::dirty
    bool touching() const { return count > 0 || custom; }
};

} // namespace maz::physics_detail

namespace maz {

struct PhysicsWorld::Impl {
    using ColliderRec = physics_detail::ColliderRec;
    using BodyRec = physics_detail::BodyRec;
    using Pair = physics_detail::Pair;
    using PairKey = physics_detail::PairKey;

    explicit Impl(PhysicsWorld& owner);
    ~Impl();

    PhysicsWorld& owner;
    std::unique_ptr<b2World> world;
    std::unique_ptr<b2ContactListener> listener;
    float scale = 0.05f; // metres per world unit
    int velocityIterations = 8;
    int positionIterations = 3;
    uint64_t nextColliderId = 1;

    std::vector<std::unique_ptr<ColliderRec>> colliders;
    std::vector<std::unique_ptr<BodyRec>> bodies;
    std::vector<ColliderRec*> movedList; // non-dynamic colliders for the overlap pass
    std::unordered_map<PairKey, Pair, physics_detail::PairKeyHash> pairs;
    std::vector<PairKey> dirty;

    // Transforms -> bodies and shapes.
    void Sync();
    void Attach(ColliderRec& c);
    void Detach(ColliderRec& c);
    void Rebuild(ColliderRec& c, const Affine& rel);
    void DestroyFixtures(ColliderRec& c);
    void UpdateMass(BodyRec& b);
    BodyRec& NewBody(GameObject& owner, Rigidbody2D* rb, ColliderRec* staticOwner);
    void DestroyBody(BodyRec& b);
    void ApplyRigidbody(BodyRec& b); // the component's settings -> the Box2D body
    void MarkMoved(ColliderRec& c);
    void WakeUnderMoved(); // sleeping bodies under colliders that moved or were built since the last step
    void WriteBack(float dt);
    void RebuildAll();

    // Contacts (PhysicsContacts.cpp).
    void OnBegin(ColliderRec& a, ColliderRec& b);
    void OnEnd(ColliderRec& a, ColliderRec& b);
    void MarkDirty(const PairKey& key, Pair& p);
    void SetCustom(ColliderRec& a, ColliderRec& b, bool touching);
    void ClearCustom(ColliderRec& c);
    void SensorPass();
    void Dispatch();
    struct Delivery {
        Ref<GameObject> to, other;
        int kind = 0; // Kind
    };
    enum Kind { kTriggerEnter, kTriggerExit, kCollisionEnter };
    // Forgets every pair of c; returns the exits owed to the sides that had their enter.
    std::vector<Delivery> TakePairsOf(ColliderRec& c);
    static void Deliver(const Delivery& d);
};

namespace physics_detail {
std::unique_ptr<b2ContactListener> MakeContactListener(PhysicsWorld::Impl& world);
// Manual world-matrix walk that also fingerprints the ancestor chain.
Affine WorldMatrixOf(const GameObject& g, uint64_t* chainSig = nullptr, int* depth = nullptr);
bool SameAffine(const Affine& a, const Affine& b);
bool NearlySameShapeFrame(const Affine& a, const Affine& b);
} // namespace physics_detail

} // namespace maz
