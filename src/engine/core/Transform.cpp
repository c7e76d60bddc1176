/*
 * Derives world placement from local values by walking up the owners' parents on each request; no
 * matrix is cached. Points go through full matrices, while world scale and rotation are a plain
 * product and sum along the chain. Writes go to the local fields and stamp the transform, and
 * ChainStamp lets a caller notice a change without computing matrices.
 */
#include "engine/core/Transform.hpp"

#include "engine/core/GameObject.hpp"

#include <algorithm>
#include <cmath>

namespace maz {

Affine Affine::operator*(const Affine& o) const {
    Affine r;
    r.a = a * o.a + c * o.b;
    r.b = b * o.a + d * o.b;
    r.c = a * o.c + c * o.d;
    r.d = b * o.c + d * o.d;
    // The inner offset passes through the outer linear part: with a = 2, c = 0, tx = 5 and o.tx =
    // 3 the result is 11.
    r.tx = a * o.tx + c * o.ty + tx;
    r.ty = b * o.tx + d * o.ty + ty;
    r.tz = o.tz + tz;
    return r;
}

Affine Affine::Inverse() const {
    Affine r;
    float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) {
        // Degenerate (a zero scale): undo the translation only.
        r.tx = -tx;
        r.ty = -ty;
        r.tz = -tz;
        return r;
    }
    float inv = 1.0f / det;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    // Uses the inverted linear part, so r.a to r.d must be set before this.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    r.tz = -tz;
    return r;
}

Transform* Transform::parent() const {
    GameObject* p = _owner.parent();
    return p ? &p->transform() : nullptr;
}

uint64_t Transform::ChainStamp() const {
    uint64_t latest = _stamp;
    // A write stamps just the transform written to, not its children, so the ancestors have to be
    // asked.
    for (const GameObject* p = _owner.parent(); p; p = p->parent())
        latest = std::max(latest, p->transform()._stamp);
    return latest;
}

Affine Transform::LocalMatrix() const {
    float rad = _rotationZ * kDegToRad;
    float cs = std::cos(rad), sn = std::sin(rad);
    // The half turn about the vertical axis negates the x column: scale 2 with no rotation gives a
    // = -2.
    float sx = _localScale.x * (_turned ? -1.0f : 1.0f), sy = _localScale.y;
    Affine m;
    m.a = cs * sx;
    m.b = sn * sx;
    m.c = -sn * sy;
    m.d = cs * sy;
    m.tx = _localPosition.x;
    m.ty = _localPosition.y;
    m.tz = _localPosition.z;
    return m;
}

Affine Transform::WorldMatrix() const {
    Affine m = LocalMatrix();
    // Each ancestor multiplies from the left, so a point passes through the nearest parent first
    // and the root last.
    for (GameObject* p = _owner.parent(); p; p = p->parent())
        m = p->transform().LocalMatrix() * m;
    return m;
}

Vec3 Transform::position() const {
    GameObject* p = _owner.parent();
    if (!p) return _localPosition;
    // The object's own rotation and scale do not move its origin, so the parent's matrix is
    // enough.
    return p->transform().WorldMatrix().Apply(_localPosition);
}

void Transform::SetPosition(Vec3 world) {
    GameObject* p = _owner.parent();
    if (!p) {
        _localPosition = world;
        Touch();
        return;
    }
    // For a parent at x = 10 with scale 2, world x = 16 is stored as (16 - 10) / 2 = 3.
    _localPosition = p->transform().WorldMatrix().Inverse().Apply(world);
    Touch();
}

Vec3 Transform::lossyScale() const {
    Vec3 s = _localScale;
    for (GameObject* p = _owner.parent(); p; p = p->parent()) {
        // Rotation and the facing turn are left out, so a turned object keeps the sign of its
        // scale.
        Vec3 ps = p->transform().localScale();
        s = {s.x * ps.x, s.y * ps.y, s.z * ps.z};
    }
    return s;
}

float Transform::rotationZ() const {
    // The sum is not wrapped: 270 under a parent at 180 gives 450.
    float r = _rotationZ;
    for (GameObject* p = _owner.parent(); p; p = p->parent())
        r += p->transform().localRotationZ();
    return r;
}

Vec2 Transform::up() const {
    Affine m = WorldMatrix();
    // The second column is where (0, 1) lands; normalising takes the scale out.
    return Vec2{m.c, m.d}.Normalized();
}

Vec2 Transform::right() const {
    Affine m = WorldMatrix();
    return Vec2{m.a, m.b}.Normalized();
}

} // namespace maz
