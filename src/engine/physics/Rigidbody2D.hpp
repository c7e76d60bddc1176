#pragma once
// A physics body. Colliders on its object and on descendants (down to the next Rigidbody2D) move
// with it. Gravity is always zero (top-down). Dynamic bodies are written back to their transform
// after every step (x and y; z is kept); a write to the transform teleports the body.
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace maz {

class PhysicsWorld;
namespace physics_detail {
struct BodyRec;
}

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

class Rigidbody2D : public Component {
    MAZ_COMPONENT(Rigidbody2D, Component)
public:
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return _type; }
    void SetBodyType(RigidbodyType2D type);
    bool isKinematic() const { return _type == RigidbodyType2D::Kinematic; }

    // World units per second.
    Vec2 velocity() const;
    void SetVelocity(Vec2 velocity);
    float angularVelocity() const; // degrees per second
    void SetAngularVelocity(float degreesPerSecond);

    bool fixedRotation() const { return _fixedRotation; } // true by default: nothing spins top-down
    void SetFixedRotation(bool fixed);
    float linearDamping() const { return _linearDamping; }
    void SetLinearDamping(float damping);
    float angularDamping() const { return _angularDamping; }
    void SetAngularDamping(float damping);
    float mass() const { return _mass; } // whatever the colliders' sizes
    void SetMass(float mass);
    // May the body fall asleep once it has lain still for half a second? A sleeping body costs
    // nothing per step; a contact with anything awake, a velocity, a write to its transform, and
    // a collider appearing or moving over it wake it. Off by default.
    bool sleepAllowed() const { return _sleepAllowed; }
    void SetSleepAllowed(bool allowed);
    bool isSleeping() const;

    // Moves the body to a world position over the next step (with a velocity, so it pushes what
    // it meets), then restores its velocity.
    void MovePosition(Vec2 worldPosition);

    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

private:
    friend class PhysicsWorld;
    RigidbodyType2D _type = RigidbodyType2D::Dynamic;
    Vec2 _velocity;
    float _angularVelocity = 0;
    bool _fixedRotation = true;
    float _linearDamping = 0;
    float _angularDamping = 0.05f;
    float _mass = 1;
    bool _sleepAllowed = false;
    bool _hasMoveTarget = false;
    Vec2 _moveTarget;
    physics_detail::BodyRec* _rec = nullptr;
};

} // namespace maz
