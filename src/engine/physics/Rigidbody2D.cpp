/*
 * Settings live in plain fields and are copied to the Box2D body whenever a record (_rec) is
 * attached, so setters work with or without a body. Enabling registers with PhysicsWorld;
 * disabling, destruction and the destructor unregister, each looking the world up with FindSystem
 * and skipping the call if there is none. Fields hold world units and degrees, while Box2D gets
 * lengths multiplied by worldScale() and angles in radians.
 */
#include "engine/physics/Rigidbody2D.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/PhysicsInternal.hpp"

#include <box2d/box2d.h>

namespace maz {

Rigidbody2D::~Rigidbody2D() {
    if (_rec)
        if (PhysicsWorld* w = scene().FindSystem<PhysicsWorld>()) w->RemoveRigidbody(*this);
}

void Rigidbody2D::OnEnable() {
    scene().System<PhysicsWorld>().AddRigidbody(*this);
}

void Rigidbody2D::OnDisable() {
    // Must come before RemoveRigidbody: the getters ask the live body only while a record is
    // attached, and otherwise just return these same fields.
    if (_rec) {
        // Keep what the body was doing for when it comes back.
        _velocity = velocity();
        _angularVelocity = angularVelocity();
    }
    if (PhysicsWorld* w = scene().FindSystem<PhysicsWorld>()) w->RemoveRigidbody(*this);
}

void Rigidbody2D::OnDestroy() {
    if (PhysicsWorld* w = scene().FindSystem<PhysicsWorld>()) w->RemoveRigidbody(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (type == _type) return;
    if (_rec) _velocity = velocity();
    _type = type;
    // The velocity setters ignore static bodies, so a leftover value could not be cleared until
    // the type changed again.
    if (_type == RigidbodyType2D::Static) {
        _velocity = {};
        _angularVelocity = 0;
    }
    if (_rec) scene().System<PhysicsWorld>().RigidbodyTypeChanged(*this);
}

Vec2 Rigidbody2D::velocity() const {
    if (!_rec) return _velocity;
    b2Vec2 v = _rec->body->GetLinearVelocity();
    // With a scale of 2, a Box2D speed of 6 reads as 3 world units per second.
    float s = scene().System<PhysicsWorld>().worldScale();
    return {v.x / s, v.y / s};
}

void Rigidbody2D::SetVelocity(Vec2 v) {
    if (_type == RigidbodyType2D::Static) return;
    _velocity = v;
    if (_rec) {
        float s = scene().System<PhysicsWorld>().worldScale();
        _rec->body->SetLinearVelocity(b2Vec2(v.x * s, v.y * s));
    }
}

float Rigidbody2D::angularVelocity() const {
    if (!_rec) return _angularVelocity;
    return _rec->body->GetAngularVelocity() / kDegToRad;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (_type == RigidbodyType2D::Static) return;
    _angularVelocity = degreesPerSecond;
    if (_rec && !_fixedRotation) _rec->body->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

void Rigidbody2D::SetFixedRotation(bool fixed) {
    _fixedRotation = fixed;
    if (_rec) {
        _rec->body->SetFixedRotation(fixed);
        // Box2D recomputes the mass from the fixtures when fixed rotation changes, so the mass
        // chosen here has to be applied again.
        _rec->massDirty = true;
    }
}

void Rigidbody2D::SetLinearDamping(float damping) {
    _linearDamping = damping;
    if (_rec) _rec->body->SetLinearDamping(damping);
}

void Rigidbody2D::SetAngularDamping(float damping) {
    _angularDamping = damping;
    if (_rec) _rec->body->SetAngularDamping(damping);
}

void Rigidbody2D::SetMass(float mass) {
    // Written as a negation so that NaN is refused along with zero and negative values.
    if (!(mass > 0)) return;
    _mass = mass;
    if (_rec) _rec->massDirty = true;
}

void Rigidbody2D::SetSleepAllowed(bool allowed) {
    _sleepAllowed = allowed;
    if (_rec) _rec->body->SetSleepingAllowed(allowed); // (turning it off wakes the body)
}

bool Rigidbody2D::isSleeping() const {
    return _rec && !_rec->body->IsAwake();
}

void Rigidbody2D::MovePosition(Vec2 worldPosition) {
    // Only records the target; a second call before it is used replaces the first.
    _moveTarget = worldPosition;
    _hasMoveTarget = true;
}

} // namespace maz
