// Ray, point, circle and circle-cast queries. All of them see triggers and first sync transforms.
#include "engine/core/GameObject.hpp"
#include "engine/physics/PhysicsInternal.hpp"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace maz {

using physics_detail::ColliderRec;

namespace {

// "Unlimited" rays stop here (world units): far beyond any maze, still fine for floats.
constexpr float kUnlimited = 1.0e6f;

ColliderRec* RecOf(b2Fixture* f) {
    return reinterpret_cast<ColliderRec*>(f->GetUserData().pointer);
}

// Reads the object's layer at query time, so a layer change needs no rebuild. A collider whose
// object is gone matches no mask.
bool InMask(const ColliderRec& c, uint32_t mask) {
    GameObject* g = c.object.Get();
    return g && (LayerBit(g->layer()) & mask) != 0;
}

float ZOf(const ColliderRec& c) {
    GameObject* g = c.object.Get();
    return g ? g->transform().position().z : 0.0f;
}

// Lower z first, then the older collider.
void SortByZ(std::vector<ColliderRec*>& v) {
    // Reads each z once up front instead of on every comparison.
    std::vector<std::pair<float, ColliderRec*>> keyed;
    keyed.reserve(v.size());
    for (ColliderRec* c : v)
        keyed.emplace_back(ZOf(*c), c);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first) return a.first < b.first;
        return a.second->id < b.second->id;
    });
    for (size_t i = 0; i < v.size(); ++i)
        v[i] = keyed[i].second;
}

// Adapts a callable to Box2D's query interface; its constant true means that every candidate is
// visited.
template <class F>
class FixtureQuery final : public b2QueryCallback {
public:
    explicit FixtureQuery(F f) : _f(std::move(f)) {}
    bool ReportFixture(b2Fixture* fixture) override {
        _f(fixture);
        return true;
    }

private:
    F _f;
};

// Takes corners in Box2D units, with lo not above hi. Box2D compares slightly enlarged boxes and
// may report a fixture once per child, so callers test the exact shape and remove duplicates.
template <class F>
void QueryBox(b2World& world, b2Vec2 lo, b2Vec2 hi, F f) {
    FixtureQuery<F> q(std::move(f));
    b2AABB box;
    box.lowerBound = lo;
    box.upperBound = hi;
    world.QueryAABB(&q, box);
}

void AddUnique(std::vector<ColliderRec*>& v, ColliderRec* c) {
    if (std::find(v.begin(), v.end(), c) == v.end()) v.push_back(c);
}

// Expects point and distance already converted to world units.
RaycastHit2D MakeHit(ColliderRec& c, Vec2 point, Vec2 normal, float distance) {
    RaycastHit2D h;
    h.collider = c.comp;
    h.object = c.object.Get();
    h.point = point;
    h.normal = normal;
    h.distance = distance;
    return h;
}

struct RawHit {
    ColliderRec* rec;
    Vec2 point, normal;
    float distance;
};

class RayCollector final : public b2RayCastCallback {
public:
    RayCollector(uint32_t mask, float length, float scale, bool all)
        : _mask(mask), _length(length), _scale(scale), _all(all) {}
    // The return value steers Box2D: -1 ignores the fixture, 1 continues at full length, and a
    // fraction shortens the ray. With length 10, a hit at fraction 0.3 is at distance 3, and
    // shapes beyond that are no longer reported.
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        ColliderRec* c = RecOf(f);
        if (!c || !InMask(*c, _mask)) return -1; // skip, go on
        // Points come back in Box2D units and are divided by the scale: at 0.05, a coordinate of 1
        // becomes 20 world units. The normal has no scale to undo.
        RawHit h{c, {point.x / _scale, point.y / _scale}, {normal.x, normal.y}, fraction * _length};
        if (_all) {
            hits.push_back(h);
            return 1;
        }
        // Fixtures arrive in no order of distance, so the single stored hit is replaced by a
        // nearer one, or by one with lower z at equal distance.
        if (hits.empty() || h.distance < hits[0].distance ||
            (h.distance == hits[0].distance && ZOf(*c) < ZOf(*hits[0].rec)))
            hits.assign(1, h);
        return fraction; // clip to the nearest so far
    }
    std::vector<RawHit> hits;

private:
    uint32_t _mask;
    float _length, _scale;
    bool _all;
};

// Does not sync by itself; callers must run Sync first or they see old positions.
std::vector<ColliderRec*> PointColliders(PhysicsWorld::Impl& w, Vec2 point, uint32_t mask) {
    std::vector<ColliderRec*> out;
    b2Vec2 p(point.x * w.scale, point.y * w.scale);
    // The tiny box only gathers candidates; TestPoint decides.
    const b2Vec2 e(1e-4f, 1e-4f);
    QueryBox(*w.world, p - e, p + e, [&](b2Fixture* f) {
        ColliderRec* c = RecOf(f);
        if (c && InMask(*c, mask) && f->TestPoint(p)) AddUnique(out, c);
    });
    SortByZ(out);
    return out;
}

// Collects hits at the start point first, then those along the ray, sorted by distance. Without
// all, the first start hit ends the search.
std::vector<RaycastHit2D> CastRay(PhysicsWorld::Impl& w, Vec2 origin, Vec2 direction, float distance,
                                  uint32_t mask, bool all) {
    std::vector<RaycastHit2D> out;
    w.Sync();
    Vec2 d = direction.Normalized();
    // Written as a negated comparison so that a NaN distance is rejected as well.
    if (d.SqrLength() == 0 || !(distance >= 0)) return out;
    float length = std::isfinite(distance) ? std::min(distance, kUnlimited) : kUnlimited;
    // Box2D's shapes do not report a ray from inside them: the colliders holding the start do.
    std::vector<ColliderRec*> inside = PointColliders(w, origin, mask);
    for (ColliderRec* c : inside) {
        // A start inside a collider gives distance 0 and a normal pointing back along the ray, as
        // no surface was crossed.
        out.push_back(MakeHit(*c, origin, -d, 0));
        if (!all) return out;
    }
    // A zero length is a plain point test, already answered above.
    if (length <= 0) return out;
    RayCollector rays(mask, length, w.scale, all);
    b2Vec2 p1(origin.x * w.scale, origin.y * w.scale);
    b2Vec2 p2 = p1 + (length * w.scale) * b2Vec2(d.x, d.y);
    // Box2D needs a ray of nonzero length, and rounding can remove a short one: from x = 1000000,
    // scaled to 50000, a step of 0.001 leaves the float unchanged.
    if ((p2 - p1).LengthSquared() <= 0) return out;
    w.world->RayCast(&rays, p1, p2);
    std::stable_sort(rays.hits.begin(), rays.hits.end(), [](const RawHit& a, const RawHit& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return ZOf(*a.rec) < ZOf(*b.rec);
    });
    for (const RawHit& h : rays.hits) {
        // The hits are sorted, so the first one of a collider is its nearest. This also drops
        // later fixtures of colliders that already hold the start point.
        if (std::any_of(out.begin(), out.end(),
                        [&](const RaycastHit2D& o) { return o.collider == h.rec->comp; }))
            continue; // one hit per collider: its nearest
        out.push_back(MakeHit(*h.rec, h.point, h.normal, h.distance));
    }
    return out;
}

} // namespace

RaycastHit2D PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask) {
    std::vector<RaycastHit2D> hits = CastRay(*_impl, origin, direction, distance, layerMask, false);
    // A default-constructed hit stands for no hit.
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> PhysicsWorld::RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                                   uint32_t layerMask) {
    return CastRay(*_impl, origin, direction, distance, layerMask, true);
}

std::vector<Collider2D*> PhysicsWorld::OverlapPointAll(Vec2 point, uint32_t layerMask) {
    _impl->Sync();
    std::vector<Collider2D*> out;
    for (ColliderRec* c : PointColliders(*_impl, point, layerMask))
        out.push_back(c->comp);
    return out;
}

Collider2D* PhysicsWorld::OverlapPoint(Vec2 point, uint32_t layerMask) {
    _impl->Sync();
    std::vector<ColliderRec*> v = PointColliders(*_impl, point, layerMask);
    return v.empty() ? nullptr : v.front()->comp;
}

std::vector<Collider2D*> PhysicsWorld::OverlapCircleAll(Vec2 center, float radius, uint32_t layerMask) {
    Impl& w = *_impl;
    w.Sync();
    std::vector<Collider2D*> out;
    // Rejects zero, negative and NaN radii.
    if (!(radius > 0)) return out;
    b2CircleShape circle;
    circle.m_radius = radius * w.scale;
    b2Transform xf(b2Vec2(center.x * w.scale, center.y * w.scale), b2Rot(0));
    const b2Vec2 r(circle.m_radius, circle.m_radius);
    std::vector<ColliderRec*> found;
    QueryBox(*w.world, xf.p - r, xf.p + r, [&](b2Fixture* f) {
        ColliderRec* c = RecOf(f);
        if (!c || !InMask(*c, layerMask)) return;
        const b2Shape* s = f->GetShape();
        // A shape can reach into a corner of the query box without touching the circle, so each
        // child is tested exactly. One touching child is enough for the collider.
        for (int i = 0; i < s->GetChildCount(); ++i)
            if (b2TestOverlap(&circle, 0, s, i, xf, f->GetBody()->GetTransform())) {
                AddUnique(found, c);
                return;
            }
    });
    SortByZ(found);
    for (ColliderRec* c : found)
        out.push_back(c->comp);
    return out;
}

Collider2D* PhysicsWorld::OverlapCircle(Vec2 center, float radius, uint32_t layerMask) {
    std::vector<Collider2D*> v = OverlapCircleAll(center, radius, layerMask);
    // The front entry has the lowest z; it need not be the one closest to the center.
    return v.empty() ? nullptr : v.front();
}

// Gathers the fixtures in the box swept by the circle, casts the circle against each child shape
// and keeps the nearest hit.
RaycastHit2D PhysicsWorld::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                      uint32_t layerMask) {
    Impl& w = *_impl;
    w.Sync();
    Vec2 d = direction.Normalized();
    if (d.SqrLength() == 0 || !(radius > 0) || !(distance >= 0)) return {};
    const float length = std::isfinite(distance) ? std::min(distance, kUnlimited) : kUnlimited;
    b2CircleShape circle;
    circle.m_radius = radius * w.scale;
    const b2Vec2 start(origin.x * w.scale, origin.y * w.scale);
    const b2Vec2 travel = (length * w.scale) * b2Vec2(d.x, d.y);
    const b2Vec2 end = start + travel;
    const b2Vec2 r(circle.m_radius, circle.m_radius);
    const b2Transform xfCircle(start, b2Rot(0));

    RaycastHit2D best;
    float bestZ = 0;
    // Keeps the smallest distance and, at equal distance, the lower z. The order in which fixtures
    // arrive matters only when both are equal.
    auto consider = [&](ColliderRec& c, Vec2 point, Vec2 normal, float dist) {
        float z = ZOf(c);
        if (best && (dist > best.distance || (dist == best.distance && z >= bestZ))) return;
        best = MakeHit(c, point, normal, dist);
        bestZ = z;
    };
    // The min and max keep the corners in order for any direction: from (0, 0) to (-2, 0) with
    // radius 0.5 the box runs from (-2.5, -0.5) to (0.5, 0.5).
    QueryBox(*w.world, b2Min(start, end) - r, b2Max(start, end) + r, [&](b2Fixture* f) {
        ColliderRec* c = RecOf(f);
        if (!c || !InMask(*c, layerMask)) return;
        const b2Shape* s = f->GetShape();
        const b2Transform& xf = f->GetBody()->GetTransform();
        for (int i = 0; i < s->GetChildCount(); ++i) {
            // A shape touched at the start is a hit at distance 0, with the origin as its point;
            // the cast below handles only shapes still apart from the circle.
            if (b2TestOverlap(s, i, &circle, 0, xf, xfCircle)) {
                consider(*c, origin, -d, 0);
                continue;
            }
            if (length <= 0) continue;
            b2ShapeCastInput in;
            // The fixture is the fixed side A and the circle is side B, which alone moves, by the
            // whole travel.
            in.proxyA.Set(s, i);
            in.proxyB.Set(&circle, 0);
            in.transformA = xf;
            in.transformB = xfCircle;
            in.translationB = travel;
            b2ShapeCastOutput out;
            // False means that the circle passes this child without touching it.
            if (!b2ShapeCast(&out, &in)) continue;
            Vec2 n{out.normal.x, out.normal.y};
            n = n.Normalized();
            if (Vec2::Dot(n, d) > 0) n = -n; // the surface's normal faces the caster
            // lambda is the part of the travel covered at contact: 0.25 of a length of 8 gives
            // distance 2. It multiplies the world length, so only the point needs unscaling.
            consider(*c, {out.point.x / w.scale, out.point.y / w.scale}, n, out.lambda * length);
        }
    });
    return best;
}

} // namespace maz
