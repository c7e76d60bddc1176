/*
 * Describes colliders as plain shapes for the physics world and answers point, bounds and body
 * queries from the Box2D fixtures kept in each collider's record. Enabling a collider registers
 * it; while it has a record, setters tell the world what changed, and without one they just store
 * the value. Queries sync transforms before they read fixtures. Polygon outlines are first brought
 * to counter-clockwise order, then passed on whole or cut into triangles.
 */
#include "engine/physics/Collider2D.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/PhysicsInternal.hpp"
#include "engine/physics/PolygonCollider2D.hpp"
#include "engine/physics/TilemapCollider2D.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace maz {

ColliderShape ColliderShape::Circle(Vec2 center, float radius) {
    ColliderShape s;
    s.circle = true;
    s.center = center;
    s.radius = radius;
    return s;
}

ColliderShape ColliderShape::Box(Vec2 center, Vec2 size) {
    ColliderShape s;
    // The absolute value keeps the corners counter-clockwise for a negative size. Centre (1, 0)
    // with size (2, 4) spans (0, -2) to (2, 2).
    Vec2 h{std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f};
    s.points[0] = {center.x - h.x, center.y - h.y};
    s.points[1] = {center.x + h.x, center.y - h.y};
    s.points[2] = {center.x + h.x, center.y + h.y};
    s.points[3] = {center.x - h.x, center.y + h.y};
    s.count = 4;
    return s;
}

// ---------------------------------------------------------------- Collider2D

Collider2D::~Collider2D() {
    // The scene runs OnDisable/OnDestroy first; this only guards a world torn down out of order.
    if (_rec)
        if (PhysicsWorld* w = scene().FindSystem<PhysicsWorld>()) w->RemoveCollider(*this);
}

void Collider2D::OnEnable() {
    scene().System<PhysicsWorld>().AddCollider(*this);
}

void Collider2D::OnDisable() {
    // The world may already be gone during teardown, so it is looked up and tested.
    if (PhysicsWorld* w = scene().FindSystem<PhysicsWorld>()) w->RemoveCollider(*this);
}

void Collider2D::OnDestroy() {
    // Runs in addition to OnDisable, so RemoveCollider has to accept a collider that was already
    // removed.
    if (PhysicsWorld* w = scene().FindSystem<PhysicsWorld>()) w->RemoveCollider(*this);
}

void Collider2D::MarkShapeChanged() {
    if (_rec) scene().System<PhysicsWorld>().ColliderShapeChanged(*this);
}

void Collider2D::SetTrigger(bool trigger) {
    // An unchanged value returns early and sends no notice. The trigger flag has a notice of its
    // own, apart from shape changes.
    if (trigger == _trigger) return;
    _trigger = trigger;
    if (_rec) scene().System<PhysicsWorld>().ColliderTriggerChanged(*this);
}

void Collider2D::SetOffset(Vec2 offset) {
    if (offset == _offset) return;
    _offset = offset;
    MarkShapeChanged();
}

void Collider2D::SetFriction(float friction) {
    if (friction == _friction) return;
    // Friction and bounciness take the same route as geometry, so changing them costs as much as a
    // shape change.
    _friction = friction;
    MarkShapeChanged();
}

void Collider2D::SetBounciness(float bounciness) {
    if (bounciness == _bounciness) return;
    _bounciness = bounciness;
    MarkShapeChanged();
}

int Collider2D::layer() const {
    return gameObject().layer();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    if (!_rec) return nullptr;
    scene().System<PhysicsWorld>().SyncTransforms();
    // The record is tested again after the sync, so one that the sync cleared is not followed. A
    // collider without a body gives null.
    return _rec && _rec->body ? _rec->body->rb : nullptr;
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
    if (!_rec) return false;
    PhysicsWorld& w = scene().System<PhysicsWorld>();
    w.SyncTransforms();
    if (!_rec) return false;
    // Box2D coordinates are engine coordinates times worldScale: at a scale of 0.5 the point (4,
    // 2) is tested as (2, 1).
    const float s = w.worldScale();
    b2Vec2 p(worldPoint.x * s, worldPoint.y * s);
    return std::any_of(_rec->fixtures.begin(), _rec->fixtures.end(),
                       [&](b2Fixture* f) { return f->TestPoint(p); });
}

Bounds Collider2D::bounds() const {
    const float z = transform().position().z;
    // The fallback for a collider without a record, body or fixtures is an empty box at the world
    // origin, with the object's own depth.
    Bounds out{{0, 0, z}, {0, 0, z}};
    if (!_rec) return out;
    PhysicsWorld& w = scene().System<PhysicsWorld>();
    w.SyncTransforms();
    if (!_rec || !_rec->body) return out;
    const float inv = 1.0f / w.worldScale();
    // The first box is taken as it is; merging into a zero box would stretch the result to the
    // origin.
    bool any = false;
    b2AABB all;
    for (b2Fixture* f : _rec->fixtures)
        for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) {
            b2AABB box;
            f->GetShape()->ComputeAABB(&box, _rec->body->body->GetTransform(), i);
            if (any) {
                all.Combine(box);
            } else {
                all = box;
                any = true;
            }
        }
    if (!any) return out;
    // Box2D pads polygons with a thin skin; leave it out of the reported box.
    const float skin =
        _rec->fixtures.front()->GetShape()->GetType() == b2Shape::e_polygon ? b2_polygonRadius : 0;
    // The skin is in Box2D units, so it comes off before the conversion: with inv = 2 and a skin
    // of 0.01, a lower bound of -1.01 becomes -2.
    out.min = {(all.lowerBound.x + skin) * inv, (all.lowerBound.y + skin) * inv, z};
    out.max = {(all.upperBound.x - skin) * inv, (all.upperBound.y - skin) * inv, z};
    return out;
}

// ---------------------------------------------------------------- shapes

void BoxCollider2D::SetSize(Vec2 size) {
    if (size == _size) return;
    _size = size;
    MarkShapeChanged();
}

void BoxCollider2D::CollectShapes(std::vector<ColliderShape>& out) const {
    out.push_back(ColliderShape::Box(offset(), _size));
}

void CircleCollider2D::SetRadius(float radius) {
    if (radius == _radius) return;
    _radius = radius;
    MarkShapeChanged();
}

void CircleCollider2D::CollectShapes(std::vector<ColliderShape>& out) const {
    // radius() returns a negative value as it was set; only the shape uses its magnitude.
    out.push_back(ColliderShape::Circle(offset(), std::fabs(_radius)));
}

void TilemapCollider2D::SetCells(std::vector<Rect> cells) {
    _cells = std::move(cells);
    // Cells are not compared with the old ones, so each call counts as a change.
    MarkShapeChanged();
}

void TilemapCollider2D::AddCell(Rect cell) {
    _cells.push_back(cell);
    // Sends one notice per cell; to fill many cells, SetCells does it with a single notice.
    MarkShapeChanged();
}

void TilemapCollider2D::ClearCells() {
    if (_cells.empty()) return;
    _cells.clear();
    MarkShapeChanged();
}

void TilemapCollider2D::CollectShapes(std::vector<ColliderShape>& out) const {
    // Each cell becomes a box of its own and neighbours are not merged, so the shape count equals
    // the cell count.
    out.reserve(out.size() + _cells.size());
    for (const Rect& r : _cells)
        out.push_back(ColliderShape::Box(r.Center() + offset(), {r.w, r.h}));
}

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
    _points = std::move(points);
    MarkShapeChanged();
}

namespace {

float Cross(Vec2 a, Vec2 b, Vec2 c) {
    // Twice the signed area of triangle abc, positive when c lies left of the line from a to b:
    // (0,0), (1,0), (0,1) gives 1.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

float SignedArea(const std::vector<Vec2>& p) {
    float a = 0;
    // Shoelace sum in which j trails i and starts at the last point, so the closing edge is
    // included. The list must not be empty. Counter-clockwise outlines come out positive.
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
        a += p[j].x * p[i].y - p[i].x * p[j].y;
    return a * 0.5f;
}

bool IsConvexCcw(const std::vector<Vec2>& p) {
    // Only a right turn fails the test; points in a straight line are accepted.
    for (size_t i = 0; i < p.size(); ++i)
        if (Cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) < 0) return false;
    return true;
}

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    // Expects a, b, c counter-clockwise. Points on an edge or corner count as inside.
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Ear clipping of a counter-clockwise simple polygon.
void Triangulate(std::vector<Vec2> p, std::vector<ColliderShape>& out) {
    // Each pass removes a corner or leaves the loop, so the loop ends without this limit; the
    // guard is a second stop.
    size_t guard = p.size() * p.size() + 8;
    while (p.size() > 3 && guard-- > 0) {
        bool clipped = false;
        for (size_t i = 0; i < p.size() && !clipped; ++i) {
            // Adding the size before subtracting keeps the unsigned index from wrapping: i = 0
            // with 5 points gives 4.
            size_t ia = (i + p.size() - 1) % p.size(), ib = (i + 1) % p.size();
            Vec2 a = p[ia], v = p[i], b = p[ib];
            if (Cross(a, v, b) <= 0) continue; // reflex or flat
            // A corner can be cut only if no other point lies in its triangle; otherwise the cut
            // would cover ground outside the outline.
            bool empty = true;
            for (size_t k = 0; k < p.size() && empty; ++k)
                if (k != ia && k != i && k != ib && InTriangle(p[k], a, v, b)) empty = false;
            if (!empty) continue;
            ColliderShape s;
            s.points[0] = a;
            s.points[1] = v;
            s.points[2] = b;
            s.count = 3;
            out.push_back(s);
            // Dropping the tip leaves a polygon with one point fewer. Five points take two cuts,
            // and the last three form the third triangle.
            p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        if (!clipped) break; // not simple: give up on the rest
    }
    // Not reached with three points when clipping gave up; the triangles already added stay in
    // out.
    if (p.size() == 3) {
        ColliderShape s;
        for (int i = 0; i < 3; ++i)
            s.points[static_cast<size_t>(i)] = p[static_cast<size_t>(i)];
        s.count = 3;
        out.push_back(s);
    }
}

} // namespace

void PolygonCollider2D::CollectShapes(std::vector<ColliderShape>& out) const {
    // Fewer than three points enclose no area, so the collider yields no shape.
    if (_points.size() < 3) return;
    std::vector<Vec2> p;
    p.reserve(_points.size());
    for (Vec2 v : _points)
        p.push_back(v + offset());
    // The convexity test and the ear clipping both read a left turn as positive, so a clockwise
    // outline such as (0,0), (0,1), (1,0), with area -0.5, is reversed first.
    if (SignedArea(p) < 0) std::reverse(p.begin(), p.end());
    // One shape takes at most kMaxPoints points, so a convex outline with more is cut into
    // triangles as well.
    if (p.size() <= static_cast<size_t>(ColliderShape::kMaxPoints) && IsConvexCcw(p)) {
        ColliderShape s;
        for (size_t i = 0; i < p.size(); ++i)
            s.points[i] = p[i];
        s.count = static_cast<int>(p.size());
        out.push_back(s);
        return;
    }
    Triangulate(std::move(p), out);
}

} // namespace maz
