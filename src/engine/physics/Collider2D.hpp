#pragma once
// Base of every 2-D collider. A collider belongs to the body of the nearest Rigidbody2D on its
// object or an ancestor; without one it is static and follows its own transform. Its shapes follow
// the object's world transform (position, rotation, lossy scale, facing turn).
//
// Contacts are delivered to every enabled component on the collider's own object, with the other
// collider's object as argument: OnTriggerEnter/OnTriggerExit when either side is a trigger,
// OnCollisionEnter otherwise. Disabling the collider, deactivating or destroying its object sends
// the matching exits at once.
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

#include <array>
#include <vector>

namespace maz {

class Rigidbody2D;
class PhysicsWorld;
namespace physics_detail {
struct ColliderRec;
}

// One convex piece of a collider in its object's local space (offset applied).
struct ColliderShape {
    static constexpr int kMaxPoints = 8;
    bool circle = false;
    Vec2 center;                           // circle
    float radius = 0;                      // circle
    std::array<Vec2, kMaxPoints> points{}; // convex polygon, any winding
    int count = 0;

    static ColliderShape Circle(Vec2 center, float radius);
    static ColliderShape Box(Vec2 center, Vec2 size);
};

class Collider2D : public Component {
    MAZ_COMPONENT(Collider2D, Component)
public:
    ~Collider2D() override;

    bool isTrigger() const { return _trigger; }
    void SetTrigger(bool trigger); // re-enters its pairs: exits now, enters after the next step
    Vec2 offset() const { return _offset; }
    void SetOffset(Vec2 offset);
    float friction() const { return _friction; }
    void SetFriction(float friction);
    float bounciness() const { return _bounciness; }
    void SetBounciness(float bounciness);

    int layer() const;                      // its object's layer
    Rigidbody2D* attachedRigidbody() const; // the body it moves with, nullptr when static
    // Both see colliders moved or created this frame.
    bool OverlapPoint(Vec2 worldPoint) const;
    Bounds bounds() const; // world-space box around its shapes (z from its object)

    // The convex pieces, local space. Called when the world (re)builds the collider.
    virtual void CollectShapes(std::vector<ColliderShape>& out) const = 0;

    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

protected:
    // Geometry changed (size, radius, points): rebuilt before the next step or query.
    void MarkShapeChanged();

private:
    friend class PhysicsWorld;
    bool _trigger = false;
    Vec2 _offset;
    float _friction = 0.4f;
    float _bounciness = 0;
    physics_detail::ColliderRec* _rec = nullptr;
};

} // namespace maz
