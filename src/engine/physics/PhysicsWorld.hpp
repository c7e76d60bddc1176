#pragma once
// The 2-D physics world of a scene (Box2D underneath; nothing outside src/engine/physics sees it).
// Reach it with scene.System<PhysicsWorld>(). Zero gravity; the scene calls FixedStep at the fixed
// rate after every component's FixedUpdate. A step:
//   1. transform writes since the last step move their colliders (teleports, tweens, parents);
//   2. Box2D steps;
//   3. dynamic and kinematic bodies are written back to their transforms (z kept);
//   4. trigger pairs Box2D does not see (neither body dynamic) are tested;
//   5. queued contacts are dispatched, outside the Box2D step: callbacks may create, move,
//      disable or destroy colliders and bodies.
// Queries report triggers too and first bring colliders up to date with their transforms, so
// colliders created or moved this frame are included.
#include "engine/core/Math.hpp"
#include "engine/core/Scene.hpp"

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace maz {

class Collider2D;
class Rigidbody2D;
class GameObject;

constexpr uint32_t kAllLayers = 0xffffffffu;
inline constexpr uint32_t LayerBit(int layer) {
    return layer >= 0 && layer < 32 ? (1u << layer) : 0u;
}

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    GameObject* object = nullptr; // the collider's object
    Vec2 point;
    Vec2 normal;
    float distance = 0; // along the direction, world units
    explicit operator bool() const { return collider != nullptr; }
};

class PhysicsWorld : public SceneSystem {
public:
    static constexpr int kSystemOrder = SystemOrder::Physics;
    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;

    // World units to Box2D metres. Maze tiles are 20 units, so 0.05 makes them one metre.
    // Changing it rebuilds every body.
    float worldScale() const;
    void SetWorldScale(float metresPerUnit);
    void SetSolverIterations(int velocityIterations, int positionIterations);

    void FixedStep(float dt) override;
    // Brings bodies and shapes up to date with their transforms (queries call it themselves).
    void SyncTransforms();

    // Queries. A ray that starts inside a collider reports that collider first (distance 0,
    // normal against the direction). Ties are broken by the lower z.
    RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = std::numeric_limits<float>::infinity(),
                         uint32_t layerMask = kAllLayers);
    std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction,
                                         float distance = std::numeric_limits<float>::infinity(),
                                         uint32_t layerMask = kAllLayers); // nearest first, one per collider
    // The lowest-z collider containing the point / all of them (lowest z first).
    Collider2D* OverlapPoint(Vec2 point, uint32_t layerMask = kAllLayers);
    std::vector<Collider2D*> OverlapPointAll(Vec2 point, uint32_t layerMask = kAllLayers);
    Collider2D* OverlapCircle(Vec2 center, float radius, uint32_t layerMask = kAllLayers);
    std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, uint32_t layerMask = kAllLayers);
    // A circle swept along the direction; one already overlapping the start reports distance 0.
    RaycastHit2D CircleCast(Vec2 origin, float radius, Vec2 direction,
                            float distance = std::numeric_limits<float>::infinity(),
                            uint32_t layerMask = kAllLayers);

    // For the benchmark: a bare Box2D copy of this world as it is now (bodies, their velocities and
    // fixtures, the same solver iterations), stepped with nothing of ours around it.
    class BareCopy {
    public:
        virtual ~BareCopy() = default;
        virtual void Step(float dt) = 0;
    };
    std::unique_ptr<BareCopy> MakeBareCopy() const;

    // Counts, for tests and the benchmark.
    size_t bodyCount() const;
    size_t fixtureCount() const;
    size_t colliderCount() const;

    struct Impl;

private:
    friend class Collider2D;
    friend class Rigidbody2D;
    void AddCollider(Collider2D& c);
    void RemoveCollider(Collider2D& c);
    void ColliderShapeChanged(Collider2D& c);
    void ColliderTriggerChanged(Collider2D& c);
    void AddRigidbody(Rigidbody2D& rb);
    void RemoveRigidbody(Rigidbody2D& rb);
    void RigidbodyTypeChanged(Rigidbody2D& rb);

    std::unique_ptr<Impl> _impl;
};

// The current scene's world, for game code that reads like "Physics2D.Raycast(...)".
namespace Physics2D {
PhysicsWorld& World(); // of Scene::Current()
inline RaycastHit2D Raycast(Vec2 origin, Vec2 direction,
                            float distance = std::numeric_limits<float>::infinity(),
                            uint32_t layerMask = kAllLayers) {
    return World().Raycast(origin, direction, distance, layerMask);
}
inline Collider2D* OverlapPoint(Vec2 point, uint32_t layerMask = kAllLayers) {
    return World().OverlapPoint(point, layerMask);
}
inline Collider2D* OverlapCircle(Vec2 center, float radius, uint32_t layerMask = kAllLayers) {
    return World().OverlapCircle(center, radius, layerMask);
}
inline RaycastHit2D CircleCast(Vec2 origin, float radius, Vec2 direction,
                               float distance = std::numeric_limits<float>::infinity(),
                               uint32_t layerMask = kAllLayers) {
    return World().CircleCast(origin, radius, direction, distance, layerMask);
}
} // namespace Physics2D

} // namespace maz
