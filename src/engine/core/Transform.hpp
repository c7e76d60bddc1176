#pragma once
// An object's place: local position (z is the draw depth), local scale, a z rotation and the
// 180-degree facing turn about the vertical axis (mirrors x). World values walk the parent chain.
#include "engine/core/Math.hpp"

#include <cstdint>

namespace maz {

class GameObject;

// 2-D affine map plus a depth offset.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0; // x' = a x + c y + tx ; y' = b x + d y + ty
    float tz = 0;
    Vec3 Apply(Vec3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, p.z + tz}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine operator*(const Affine& o) const; // this after o
    Affine Inverse() const;
};

class Transform {
public:
    explicit Transform(GameObject& owner) : _owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return _owner; }
    Transform* parent() const;

    Vec3 localPosition() const { return _localPosition; }
    void SetLocalPosition(Vec3 p) {
        _localPosition = p;
        Touch();
    }
    Vec3 localScale() const { return _localScale; }
    void SetLocalScale(Vec3 s) {
        _localScale = s;
        Touch();
    }
    float localRotationZ() const { return _rotationZ; } // degrees, counter-clockwise
    void SetLocalRotationZ(float degrees) {
        _rotationZ = degrees;
        Touch();
    }
    bool facingTurned() const { return _turned; } // the 180-degree turn about the vertical axis
    void SetFacingTurned(bool turned) {
        _turned = turned;
        Touch();
    }
    void TurnAround() { SetFacingTurned(!_turned); } // rotate by 180 degrees about the vertical axis

    Vec3 position() const; // world
    void SetPosition(Vec3 world);
    void SetPositionX(float x) {
        auto p = position();
        p.x = x;
        SetPosition(p);
    }
    void SetPositionY(float y) {
        auto p = position();
        p.y = y;
        SetPosition(p);
    }
    void SetPositionZ(float z) {
        auto p = position();
        p.z = z;
        SetPosition(p);
    }
    void Translate(Vec3 delta) { SetPosition(position() + delta); }
    Vec3 lossyScale() const;
    float rotationZ() const; // world z rotation, degrees
    Vec2 up() const;         // local up (0,1) in world space, unit length
    Vec2 right() const;

    // Change stamps: every write (and a new parent) stamps the transform with the next value of one
    // program-wide clock, so "has anything on my parent chain changed since I looked at `clock()`"
    // is ChainStamp() > that value, without computing a matrix.
    static uint64_t Clock() { return s_clock; }
    uint64_t stamp() const { return _stamp; }
    uint64_t ChainStamp() const; // the latest stamp of this transform and its ancestors
    void Touch() { _stamp = ++s_clock; }

    Affine LocalMatrix() const;
    Affine WorldMatrix() const;
    Vec3 TransformPoint(Vec3 local) const { return WorldMatrix().Apply(local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return WorldMatrix().Inverse().Apply(world); }

private:
    GameObject& _owner;
    Vec3 _localPosition{};
    Vec3 _localScale{1, 1, 1};
    float _rotationZ = 0;
    bool _turned = false;
    uint64_t _stamp = 0;
    static inline uint64_t s_clock = 0;
};

} // namespace maz
