/*
 * Keeps a Box2D world in step with the scene's transforms and carries the results back. Each
 * collider gets a heap record that hangs on a body: the one of the nearest registered rigidbody at
 * or above its object, or a static body of its own. Registration calls mostly just add records or
 * set dirty flags, and Sync later turns these into bodies, fixtures and masses. FixedStep runs
 * Sync, the Box2D step, WriteBack, SensorPass and Dispatch in that order. Box2D works in metres,
 * so positions and velocities are multiplied by scale on the way in and positions divided by it on
 * the way out.
 */
#include "engine/physics/PhysicsWorld.hpp"

#include "engine/core/Scene.hpp"
#include "engine/physics/ColliderPointerSystem.hpp"
#include "engine/physics/PhysicsInternal.hpp"
#include "engine/platform/Log.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace maz {

using physics_detail::BodyRec;
using physics_detail::ColliderRec;

namespace physics_detail {

namespace {
// Transform::LocalMatrix without the sine and cosine for the usual unrotated object (same result).
Affine LocalOf(const Transform& t) {
    if (t.localRotationZ() != 0) return t.LocalMatrix();
    Affine m;
    Vec3 s = t.localScale(), p = t.localPosition();
    m.a = t.facingTurned() ? -s.x : s.x;
    m.d = s.y;
    m.tx = p.x;
    m.ty = p.y;
    m.tz = p.z;
    return m;
}
} // namespace

// Walks from the object to its root, putting each parent's local matrix in front of the product so
// far. The signature folds in every handle's index and generation along the way, so reparenting
// anywhere in the chain changes it, which is how Sync notices. A root object has depth 1, its
// child 2. Both outputs may be null.
Affine WorldMatrixOf(const GameObject& g, uint64_t* chainSig, int* depth) {
    Affine m = LocalOf(g.transform());
    uint64_t sig = 1469598103934665603ull;
    int d = 0;
    for (const GameObject* p = &g; p; p = p->parent()) {
        if (p != &g) m = LocalOf(p->transform()) * m;
        HandleTable::Id id = p->HandleId();
        sig = (sig ^ ((static_cast<uint64_t>(id.index) << 32) | id.generation)) * 1099511628211ull;
        ++d;
    }
    if (chainSig) *chainSig = sig;
    if (depth) *depth = d;
    return m;
}

// Exact comparison on purpose: it asks whether a transform was really rewritten to something else.
// tz is left out because a change of z does not move a 2-D body.
bool SameAffine(const Affine& a, const Affine& b) {
    return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}

bool NearlySameShapeFrame(const Affine& a, const Affine& b) {
    // A child's frame relative to its moving body picks up rounding noise from the body's world
    // position; rebuilding fixtures for that would drop their contacts every step.
    auto near = [](float x, float y, float tol) { return std::fabs(x - y) <= tol * (1.0f + std::fabs(x)); };
    // The linear tolerance grows with the value: for an entry of 20 it is 1e-5 * 21 = 0.00021. The
    // offset tolerance is absolute.
    constexpr float kLinear = 1e-5f, kOffset = 1e-3f; // offsets: thousandths of a world unit
    return near(a.a, b.a, kLinear) && near(a.b, b.b, kLinear) && near(a.c, b.c, kLinear) &&
           near(a.d, b.d, kLinear) && std::fabs(a.tx - b.tx) <= kOffset && std::fabs(a.ty - b.ty) <= kOffset;
}

// A static body made for a lone collider has no rigidbody, so it counts as not dynamic.
bool BodyRec::dynamic() const {
    return rb && rb->bodyType() == RigidbodyType2D::Dynamic;
}

} // namespace physics_detail

namespace {

b2BodyType ToB2(RigidbodyType2D t) {
    switch (t) {
    case RigidbodyType2D::Dynamic:
        return b2_dynamicBody;
    case RigidbodyType2D::Kinematic:
        return b2_kinematicBody;
    case RigidbodyType2D::Static:
        break;
    }
    return b2_staticBody;
}

// The angle of the x axis. An x axis scaled to zero has no direction and gives 0. An unrotated
// object mirrored in x has a = -1, b = 0 and gives half a turn; the rest of the mirroring then
// stays in the collider's relative frame.
float FrameAngle(const Affine& w) {
    return (w.a == 0 && w.b == 0) ? 0.0f : std::atan2(w.b, w.a);
}

// The body's frame (translation and the x axis' angle) undone: world -> body space.
Affine InverseFrame(const Affine& w, float angle) {
    // Scale is not undone, because a Box2D body has none: it stays in the relative frame and
    // Rebuild bakes it into the fixtures. For a body at (20, 0) turned by 90 degrees, the world
    // point (20, 5) becomes (5, 0).
    Affine r;
    float cs = std::cos(angle), sn = std::sin(angle);
    r.a = cs;
    r.b = -sn;
    r.c = sn;
    r.d = cs;
    r.tx = -(cs * w.tx + sn * w.ty);
    r.ty = -(-sn * w.tx + cs * w.ty);
    return r;
}

// Twice the signed area of the triangle o, a, b: positive when b lies to the left of the line from
// o to a, zero when the three are in line.
float Cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Convex hull with points closer than Box2D's weld distance merged; empty when degenerate (Box2D
// asserts on those).
int SafeHull(const Vec2* in, int n, b2Vec2* out) {
    const float weld = 0.5f * b2_linearSlop;
    Vec2 pts[ColliderShape::kMaxPoints];
    int m = 0;
    for (int i = 0; i < n; ++i) {
        // One NaN or infinite coordinate rejects the whole shape, since comparisons with it would
        // upset the sort and the hull.
        if (!std::isfinite(in[i].x) || !std::isfinite(in[i].y)) return 0;
        bool unique = true;
        for (int j = 0; j < m && unique; ++j)
            unique = (in[i] - pts[j]).SqrLength() > weld * weld;
        if (unique) pts[m++] = in[i];
    }
    if (m < 3) return 0;
    // Insertion sort by x, then y (at most eight points).
    for (int i = 1; i < m; ++i)
        for (int j = i;
             j > 0 && (pts[j].x < pts[j - 1].x || (pts[j].x == pts[j - 1].x && pts[j].y < pts[j - 1].y)); --j)
            std::swap(pts[j], pts[j - 1]);
    // Holds both chains of the hull, hence twice the points. The lower chain is built left to
    // right, then the upper one right to left, which gives counterclockwise order.
    Vec2 hull[2 * ColliderShape::kMaxPoints];
    int k = 0;
    for (int i = 0; i < m; ++i) {
        // Using <= 0 rather than < 0 also drops points lying on a straight edge, so only real
        // corners remain.
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], pts[i]) <= 0)
            --k;
        hull[k++] = pts[i];
    }
    // t keeps the second pass from popping points of the finished lower chain.
    for (int i = m - 2, t = k + 1; i >= 0; --i) {
        while (k >= t && Cross(hull[k - 2], hull[k - 1], pts[i]) <= 0)
            --k;
        hull[k++] = pts[i];
    }
    // The upper chain ends on the starting point again, so the last entry is dropped. The unit
    // square leaves k = 5 and h = 4.
    int h = k - 1;
    if (h < 3) return 0;
    float area = 0;
    for (int i = 1; i + 1 < h; ++i)
        area += Cross(hull[0], hull[i], hull[i + 1]);
    // The fan of triangles around hull[0] summed to twice the area, hence the half. Slivers of at
    // most 1e-6 square metres are refused.
    if (area * 0.5f <= 1e-6f) return 0;
    for (int i = 0; i < h; ++i)
        out[i].Set(hull[i].x, hull[i].y);
    return h;
}

} // namespace

// ---------------------------------------------------------------- world

PhysicsWorld::Impl::Impl(PhysicsWorld& o) : owner(o) {
    world = std::make_unique<b2World>(b2Vec2(0, 0));
    // Only bodies that ask may sleep (every body is made with sleep off): a sleeping body is
    // woken by whatever it meets, by its velocity, and by the sync below when it is teleported or
    // a collider appears or moves over it, so it keeps testing its contacts.
    world->SetAllowSleeping(true);
    listener = physics_detail::MakeContactListener(*this);
    world->SetContactListener(listener.get());
}

// Components may outlive this world, so their back pointers are cleared while the records still
// exist; otherwise they would be left pointing at freed memory.
PhysicsWorld::Impl::~Impl() {
    world->SetContactListener(nullptr);
    for (auto& c : colliders)
        c->comp->_rec = nullptr;
    for (auto& b : bodies)
        if (b->rb) b->rb->_rec = nullptr;
    world.reset();
}

PhysicsWorld::PhysicsWorld(Scene& scene) : SceneSystem(scene), _impl(std::make_unique<Impl>(*this)) {
    scene.System<ColliderPointerSystem>(); // pointer presses on colliders come with them
}

PhysicsWorld::~PhysicsWorld() = default;

float PhysicsWorld::worldScale() const {
    return _impl->scale;
}

void PhysicsWorld::SetWorldScale(float metresPerUnit) {
    // Written as !(x > 0) so that NaN is refused along with zero and negative values.
    if (!(metresPerUnit > 0) || metresPerUnit == _impl->scale) return;
    // Keeps speeds the same in world units. Going from 0.05 to 0.1 gives k = 2, so 3 m/s becomes 6
    // m/s and both mean 60 units per second. Angular velocity does not depend on length and is
    // left alone.
    float k = metresPerUnit / _impl->scale;
    for (auto& b : _impl->bodies) {
        b->body->SetLinearVelocity(k * b->body->GetLinearVelocity());
        // The world matrix has not changed, so without this Sync would see nothing to do and leave
        // the body at its old position in metres.
        b->synced = false;
    }
    _impl->scale = metresPerUnit;
    // Must come after the new scale is stored, because it runs Sync, which places bodies and
    // builds fixtures with it.
    _impl->RebuildAll();
}

void PhysicsWorld::SetSolverIterations(int velocityIterations, int positionIterations) {
    _impl->velocityIterations = std::max(1, velocityIterations);
    _impl->positionIterations = std::max(1, positionIterations);
}

size_t PhysicsWorld::bodyCount() const {
    return _impl->bodies.size();
}
size_t PhysicsWorld::colliderCount() const {
    return _impl->colliders.size();
}
// One fixture is made for each usable shape, so a collider can count for several, or for none when
// it is degenerate or has not been synced yet.
size_t PhysicsWorld::fixtureCount() const {
    size_t n = 0;
    for (auto& c : _impl->colliders)
        n += c->fixtures.size();
    return n;
}

namespace {
// Rebuilds the bodies and fixtures in a second b2World through public getters. No contact listener
// or user data is set, so stepping it runs none of the engine's callbacks.
class BareBox2D final : public PhysicsWorld::BareCopy {
public:
    BareBox2D(const b2World& from, int velocityIterations, int positionIterations)
        : _world(from.GetGravity()), _velocityIterations(velocityIterations),
          _positionIterations(positionIterations) {
        _world.SetContinuousPhysics(from.GetContinuousPhysics());
        _world.SetAllowSleeping(from.GetAllowSleeping());
        for (const b2Body* b = from.GetBodyList(); b; b = b->GetNext()) {
            b2BodyDef def;
            def.type = b->GetType();
            def.position = b->GetPosition();
            def.angle = b->GetAngle();
            def.linearVelocity = b->GetLinearVelocity();
            def.angularVelocity = b->GetAngularVelocity();
            def.linearDamping = b->GetLinearDamping();
            def.angularDamping = b->GetAngularDamping();
            def.fixedRotation = b->IsFixedRotation();
            def.bullet = b->IsBullet();
            def.awake = b->IsAwake();
            def.enabled = b->IsEnabled();
            def.gravityScale = b->GetGravityScale();
            def.allowSleep = b->IsSleepingAllowed();
            b2Body* copy = _world.CreateBody(&def);
            for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
                b2FixtureDef fd;
                // Box2D clones the shape in CreateFixture, so the copy does not depend on the
                // source world afterwards.
                fd.shape = f->GetShape();
                fd.density = f->GetDensity();
                fd.friction = f->GetFriction();
                fd.restitution = f->GetRestitution();
                fd.isSensor = f->IsSensor();
                fd.filter = f->GetFilterData();
                copy->CreateFixture(&fd);
            }
        }
    }
    void Step(float dt) override { _world.Step(dt, _velocityIterations, _positionIterations); }

private:
    b2World _world;
    int _velocityIterations, _positionIterations;
};
} // namespace

std::unique_ptr<PhysicsWorld::BareCopy> PhysicsWorld::MakeBareCopy() const {
    return std::make_unique<BareBox2D>(*_impl->world, _impl->velocityIterations, _impl->positionIterations);
}

void PhysicsWorld::SyncTransforms() {
    _impl->Sync();
}

void PhysicsWorld::FixedStep(float dt) {
    Impl& w = *_impl;
    w.Sync();
    // Has to follow Sync, which fills movedList and brings the fixtures' boxes to their new
    // places.
    w.WakeUnderMoved();
    for (auto& b : w.bodies) {
        Rigidbody2D* rb = b->rb;
        if (!rb || !rb->_hasMoveTarget) continue;
        // The target is used up here even if the next line skips it, so a request lasts for one
        // step only.
        rb->_hasMoveTarget = false;
        if (rb->bodyType() == RigidbodyType2D::Static || dt <= 0) continue;
        b2Vec2 v = b->body->GetLinearVelocity();
        b->savedVelocity = {v.x, v.y};
        b->restoreVelocity = true;
        b2Vec2 target(rb->_moveTarget.x * w.scale, rb->_moveTarget.y * w.scale);
        // The body is driven to the target by velocity instead of being teleported, so it can meet
        // things on the way. A target 1 m off with dt = 0.02 needs 50 m/s. WriteBack puts the
        // saved velocity back after the step.
        b->body->SetLinearVelocity((1.0f / dt) * (target - b->body->GetPosition()));
    }
    // With dt at zero or below, Box2D does not step, but the transforms are still synced and
    // queued contacts still go out.
    if (dt > 0) w.world->Step(dt, w.velocityIterations, w.positionIterations);
    w.WriteBack(dt);
    w.SensorPass();
    w.Dispatch();
}

void PhysicsWorld::Impl::WriteBack(float /*dt*/) {
    std::vector<BodyRec*> moving;
    for (auto& b : bodies) {
        if (b->restoreVelocity) {
            b->body->SetLinearVelocity(b2Vec2(b->savedVelocity.x, b->savedVelocity.y));
            b->restoreVelocity = false;
        }
        if (b->rb && b->rb->bodyType() != RigidbodyType2D::Static) moving.push_back(b.get());
    }
    // Parents before children: a child's world position is written under its moved parent.
    std::stable_sort(moving.begin(), moving.end(),
                     [](BodyRec* a, BodyRec* b) { return a->depth < b->depth; });
    for (BodyRec* b : moving) {
        GameObject* o = b->owner.Get();
        if (!o) continue;
        b2Vec2 p = b->body->GetPosition();
        float ang = b->body->GetAngle();
        // This is the same product Sync handed to Box2D, so equality means the body is where it
        // was put and its transform need not be written.
        bool moved = p.x != b->world.tx * scale || p.y != b->world.ty * scale;
        // The angle of a body with fixed rotation is ignored, so its object's own rotation is left
        // to other code.
        bool turned = !b->rb->fixedRotation() && ang != b->angle;
        if (!moved && !turned) continue;
        Transform& t = o->transform();
        if (moved) {
            Vec3 cur = t.position();
            t.SetPosition({p.x / scale, p.y / scale, cur.z});
        }
        // Only the change is added, in degrees, because the body's angle is a world angle that
        // includes the parents' rotation. Turning from 0.5 to 0.6 rad adds about 5.73 degrees.
        if (turned) t.SetLocalRotationZ(t.localRotationZ() + (ang - b->angle) / kDegToRad);
        // Read back from the transform just written, so the next comparison starts from what the
        // transform really holds. The colliders below are read again at the next Sync, but their
        // frame relative to the body is nearly unchanged and their fixtures stay.
        b->world = physics_detail::WorldMatrixOf(*o, nullptr, &b->depth);
        b->syncedAt = Transform::Clock(); // our own write: nothing to bring in at the next sync
        b->angle = turned ? FrameAngle(b->world) : b->angle;
        if (!b->dynamic())
            for (ColliderRec* c : b->colliders)
                MarkMoved(*c);
    }
}

// ---------------------------------------------------------------- bodies

BodyRec& PhysicsWorld::Impl::NewBody(GameObject& o, Rigidbody2D* rb, ColliderRec* staticOwner) {
    // Makes a body either for a rigidbody or, with rb null, for the single collider passed as
    // staticOwner. It is placed at once, so the record starts out as synced.
    auto rec = std::make_unique<BodyRec>();
    rec->owner = Ref<GameObject>(&o);
    rec->rb = rb;
    rec->staticOwner = staticOwner;
    rec->world = physics_detail::WorldMatrixOf(o, nullptr, &rec->depth);
    rec->syncedAt = Transform::Clock();
    rec->angle = FrameAngle(rec->world);
    rec->synced = true;
    b2BodyDef def;
    def.type = rb ? ToB2(rb->bodyType()) : b2_staticBody;
    def.position.Set(rec->world.tx * scale, rec->world.ty * scale);
    def.angle = rec->angle;
    def.allowSleep = false;
    rec->body = world->CreateBody(&def);
    // index must equal the record's slot in bodies; DestroyBody relies on it to remove without a
    // search.
    rec->index = bodies.size();
    // Taken before the move empties rec. The record itself lives on the heap, so the reference and
    // the pointers held by colliders survive growth of the vector.
    BodyRec& ref = *rec;
    bodies.push_back(std::move(rec));
    if (rb) ApplyRigidbody(ref);
    return ref;
}

void PhysicsWorld::Impl::ApplyRigidbody(BodyRec& b) {
    Rigidbody2D& rb = *b.rb;
    b2Body* body = b.body;
    // Comes before the velocities, because Box2D clears them when a body becomes static.
    body->SetType(ToB2(rb.bodyType()));
    body->SetFixedRotation(rb.fixedRotation());
    body->SetLinearDamping(rb.linearDamping());
    body->SetAngularDamping(rb.angularDamping());
    body->SetGravityScale(0);
    body->SetSleepingAllowed(rb.sleepAllowed());
    if (rb.bodyType() != RigidbodyType2D::Static) {
        // World units and degrees per second go in as metres and radians: at scale 0.05, 60 units
        // per second become 3 m/s.
        body->SetLinearVelocity(b2Vec2(rb._velocity.x * scale, rb._velocity.y * scale));
        body->SetAngularVelocity(rb.fixedRotation() ? 0.0f : rb._angularVelocity * kDegToRad);
    }
    // Changing the type or the fixed rotation makes Box2D recompute the mass from the fixtures, so
    // the rigidbody's own mass has to be applied again by UpdateMass.
    b.massDirty = true;
}

// Frees the record, so b must not be used afterwards. Colliders still listed keep their records
// with a null body, and Sync attaches those again.
void PhysicsWorld::Impl::DestroyBody(BodyRec& b) {
    for (ColliderRec* c : b.colliders) {
        c->fixtures.clear(); // destroyed with the body
        c->body = nullptr;
    }
    world->DestroyBody(b.body);
    // Copied first, because the assignment below already frees b. The last body fills the gap:
    // removing slot 1 of five moves slot 4 there and gives it index 1.
    size_t i = b.index;
    if (i + 1 != bodies.size()) {
        bodies[i] = std::move(bodies.back());
        bodies[i]->index = i;
    }
    bodies.pop_back();
}

// Fixtures have density 1, so Box2D first finds a mass equal to their area, and that is scaled to
// the rigidbody's mass. An area of 2 with mass 5 gives k = 2.5, applied to the inertia as well;
// the centre of mass stays. If either mass is not positive, Box2D's result stands.
void PhysicsWorld::Impl::UpdateMass(BodyRec& b) {
    b.massDirty = false;
    if (!b.dynamic()) return;
    b.body->ResetMassData();
    b2MassData md;
    b.body->GetMassData(&md);
    if (md.mass > 0 && b.rb->mass() > 0) {
        float k = b.rb->mass() / md.mass;
        md.mass = b.rb->mass();
        md.I *= k;
        b.body->SetMassData(&md);
    }
}

// ---------------------------------------------------------------- colliders

void PhysicsWorld::Impl::MarkMoved(ColliderRec& c) {
    // The flag mirrors membership in movedList: it prevents duplicates and tells RemoveCollider
    // whether there is an entry to erase.
    if (c.moved) return;
    c.moved = true;
    movedList.push_back(&c);
}

// Queries the broad phase with the box of each moved fixture and wakes the sleeping dynamic bodies
// found. Boxes are coarse, so a body that is near but not touching may wake too.
void PhysicsWorld::Impl::WakeUnderMoved() {
    struct Waker : b2QueryCallback {
        bool ReportFixture(b2Fixture* f) override {
            b2Body* b = f->GetBody();
            if (b->GetType() == b2_dynamicBody && !b->IsAwake()) b->SetAwake(true);
            // Returning true lets the query go on to further fixtures; false would end it at the
            // first.
            return true;
        }
    } waker;
    for (ColliderRec* c : movedList)
        for (b2Fixture* f : c->fixtures)
            for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i)
                world->QueryAABB(&waker, f->GetAABB(i));
}

// Leaves the collider attached to its body. With no body the list is simply cleared, as the
// fixtures went with the body.
void PhysicsWorld::Impl::DestroyFixtures(ColliderRec& c) {
    if (c.body)
        for (b2Fixture* f : c.fixtures)
            c.body->body->DestroyFixture(f);
    c.fixtures.clear();
    if (c.body) c.body->massDirty = true;
}

void PhysicsWorld::Impl::Detach(ColliderRec& c) {
    if (!c.body) return;
    DestroyFixtures(c);
    BodyRec* b = c.body;
    std::erase(b->colliders, &c);
    c.body = nullptr;
    // A static body exists only for its one collider and goes with it; a rigidbody's body stays.
    // The collider is off the list by now, so DestroyBody does not touch it.
    if (b->staticOwner == &c) DestroyBody(*b);
}

// Finds the body this collider belongs to and moves it there. The object itself is searched first,
// then its parents, and rigidbodies without a record are passed over.
void PhysicsWorld::Impl::Attach(ColliderRec& c) {
    GameObject* g = c.object.Get();
    if (!g) return;
    BodyRec* target = nullptr;
    for (GameObject* p = g; p && !target; p = p->parent())
        for (Rigidbody2D* rb : p->GetComponents<Rigidbody2D>())
            if (rb->_rec) {
                target = rb->_rec;
                break;
            }
    if (target) {
        // Already on the right body, so fixtures and contacts are kept. If reparenting moved the
        // collider within the body, Sync sees that from the relative frame.
        if (c.body == target) return;
        Detach(c);
        c.body = target;
        target->colliders.push_back(&c);
    } else {
        if (c.body && c.body->staticOwner == &c) return;
        Detach(c);
        BodyRec& b = NewBody(*g, nullptr, &c);
        c.body = &b;
        b.colliders.push_back(&c);
    }
    // No fixtures are made here, since they need the collider's frame relative to the body; Sync
    // works that out and calls Rebuild.
    c.shapeDirty = true;
    ClearCustom(c);
}

// Replaces all fixtures of the collider. rel maps the collider's space to body space in world
// units, and points are multiplied by scale after it.
void PhysicsWorld::Impl::Rebuild(ColliderRec& c, const Affine& rel) {
    DestroyFixtures(c);
    c.rel = rel;
    c.shapeDirty = false;
    c.sensor = c.comp->isTrigger();
    if (!c.body) return;
    std::vector<ColliderShape> shapes;
    c.comp->CollectShapes(shapes);
    b2FixtureDef fd;
    fd.isSensor = c.sensor;
    fd.friction = c.comp->friction();
    fd.restitution = c.comp->bounciness();
    fd.density = 1;
    // Lets code that is given a fixture find its collider record, which works because the record's
    // address does not change while it is registered.
    fd.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    // Lengths of the transformed axes. A Box2D circle cannot be an ellipse, so the larger one
    // sizes it: radius 2 stretched by (3, 1) at scale 0.05 gives 0.3 m.
    const float sx = std::sqrt(rel.a * rel.a + rel.b * rel.b), sy = std::sqrt(rel.c * rel.c + rel.d * rel.d);
    c.fixtures.reserve(shapes.size());
    c.body->body->SetAwake(true); // new fixtures on a sleeping body are tested at once
    int skipped = 0;
    for (const ColliderShape& s : shapes) {
        if (s.circle) {
            Vec3 p = rel.Apply({s.center.x, s.center.y, 0});
            float r = s.radius * std::max(sx, sy) * scale;
            // The negated comparison also catches a NaN radius.
            if (!(r > b2_linearSlop * 0.1f) || !std::isfinite(p.x) || !std::isfinite(p.y)) {
                ++skipped;
                continue;
            }
            b2CircleShape circle;
            circle.m_p.Set(p.x * scale, p.y * scale);
            circle.m_radius = r;
            fd.shape = &circle;
            c.fixtures.push_back(c.body->body->CreateFixture(&fd));
        } else {
            Vec2 pts[ColliderShape::kMaxPoints];
            int n = std::min(s.count, ColliderShape::kMaxPoints);
            for (int i = 0; i < n; ++i) {
                Vec3 p = rel.Apply({s.points[i].x, s.points[i].y, 0});
                pts[i] = {p.x * scale, p.y * scale};
            }
            b2Vec2 hull[b2_maxPolygonVertices];
            // A mirrored frame reverses the winding of the points; building the hull anew makes it
            // counterclockwise again.
            int h = SafeHull(pts, n, hull);
            if (h < 3) {
                ++skipped;
                continue;
            }
            b2PolygonShape poly;
            poly.Set(hull, h);
            fd.shape = &poly;
            c.fixtures.push_back(c.body->body->CreateFixture(&fd));
        }
    }
    // True only if no shape could be used; a collider with some usable shapes is not reported. The
    // stored flag limits the warning to once until the collider becomes usable again.
    const bool degenerate = skipped > 0 && c.fixtures.empty() && !shapes.empty();
    if (degenerate && !c.warnedDegenerate)
        Log::Warning("Physics: collider on \"" + c.comp->gameObject().name() +
                     "\" has no area at its current size or scale; it collides with nothing");
    c.warnedDegenerate = degenerate;
    c.body->massDirty = true;
}

// Every old fixture goes before Sync moves a body, so shapes in the former scale are never placed
// at positions in the new one.
void PhysicsWorld::Impl::RebuildAll() {
    for (auto& c : colliders) {
        DestroyFixtures(*c);
        c->shapeDirty = true;
    }
    Sync();
}

// Runs in two passes. The first reads the colliders' world matrices and attaches them, which may
// create or destroy bodies; the second places the bodies and rebuilds fixtures whose frame
// changed. The order matters, because a static body takes its matrix from its collider.
void PhysicsWorld::Impl::Sync() {
    // Only transforms written since the last look are read again: a level's hedges, coins and
    // doors mostly stand still, and their world matrices are not recomputed every step.
    const uint64_t now = Transform::Clock();
    for (size_t i = 0; i < colliders.size(); ++i) {
        ColliderRec& c = *colliders[i];
        GameObject* g = c.object.Get();
        if (!g) continue;
        // A collider without a body is looked at even if nothing was written; RemoveRigidbody
        // depends on this to get its colliders attached again.
        if (c.body && c.syncedAt && g->transform().ChainStamp() <= c.syncedAt) {
            c.changed = false;
            continue;
        }
        uint64_t sig = 0;
        c.world = physics_detail::WorldMatrixOf(*g, &sig);
        c.syncedAt = now;
        c.changed = true;
        if (!c.body || sig != c.chainSig) {
            c.chainSig = sig;
            Attach(c);
        }
    }
    for (size_t i = 0; i < bodies.size(); ++i) {
        BodyRec& b = *bodies[i];
        Affine w;
        bool moved = !b.synced;
        if (b.staticOwner) {
            w = b.staticOwner->world;
            moved = moved || b.staticOwner->changed;
        } else {
            GameObject* o = b.owner.Get();
            if (!o) continue;
            if (!b.synced || !b.syncedAt || o->transform().ChainStamp() > b.syncedAt) {
                w = physics_detail::WorldMatrixOf(*o, nullptr, &b.depth);
                b.syncedAt = now;
                moved = true;
            } else {
                w = b.world;
            }
        }
        // True for a dynamic body, whose colliders are not put on movedList.
        const bool still = b.dynamic();
        // A write can leave the 2-D matrix as it was, for instance when only z changed; the body
        // is then not teleported or woken.
        if (moved && (!b.synced || !physics_detail::SameAffine(w, b.world))) {
            float ang = FrameAngle(w);
            b.body->SetTransform(b2Vec2(w.tx * scale, w.ty * scale), ang);
            b.body->SetAwake(true); // a teleported body tests its contacts (static ones ignore this)
            b.world = w;
            b.angle = ang;
            b.synced = true;
            if (!still)
                for (ColliderRec* c : b.colliders)
                    MarkMoved(*c);
        }
        bool inverted = false;
        Affine inv;
        for (size_t k = 0; k < b.colliders.size(); ++k) {
            ColliderRec& c = *b.colliders[k];
            // A moved body has all its colliders checked, otherwise only those that changed
            // themselves. When body and child move together by 20 units, rel stays the same within
            // the tolerance and the fixtures are kept.
            if (!moved && !c.changed && !c.shapeDirty) continue;
            if (!inverted) {
                inv = InverseFrame(b.world, b.angle);
                inverted = true;
            }
            Affine rel = inv * c.world;
            if (c.shapeDirty || !physics_detail::NearlySameShapeFrame(rel, c.rel)) {
                Rebuild(c, rel);
                if (!still) MarkMoved(c);
            }
        }
        // After the loop, so that the mass is taken from the complete new set of fixtures.
        if (b.massDirty) UpdateMass(b);
    }
}

// ---------------------------------------------------------------- registration

void PhysicsWorld::AddCollider(Collider2D& c) {
    // Adding twice does nothing. Only the record is made here; body and fixtures come with the
    // next Sync.
    if (c._rec) return;
    auto rec = std::make_unique<ColliderRec>();
    rec->comp = &c;
    rec->object = Ref<GameObject>(&c.gameObject());
    rec->id = _impl->nextColliderId++;
    rec->index = _impl->colliders.size();
    c._rec = rec.get();
    _impl->colliders.push_back(std::move(rec));
}

void PhysicsWorld::RemoveCollider(Collider2D& c) {
    ColliderRec* rec = c._rec;
    if (!rec) return;
    Impl& w = *_impl;
    // Cleared first, so that from here on the component counts as unregistered and a second
    // removal returns at once.
    c._rec = nullptr;
    // The open pairs are taken while the record still exists, but delivered only at the end, when
    // the lists are consistent again and a callback may add or remove colliders.
    std::vector<Impl::Delivery> exits = w.TakePairsOf(*rec);
    if (rec->moved) std::erase(w.movedList, rec);
    w.Detach(*rec);
    size_t i = rec->index;
    if (i + 1 != w.colliders.size()) {
        w.colliders[i] = std::move(w.colliders.back());
        w.colliders[i]->index = i;
    }
    w.colliders.pop_back(); // rec is gone
    for (const Impl::Delivery& d : exits)
        Impl::Deliver(d);
}

void PhysicsWorld::ColliderShapeChanged(Collider2D& c) {
    // Only marks the shape, so several changes before the next Sync cost one rebuild.
    if (c._rec) c._rec->shapeDirty = true;
}

void PhysicsWorld::ColliderTriggerChanged(Collider2D& c) {
    if (!c._rec) return;
    RemoveCollider(c);
    // Checked after the removal, because its exit callbacks may have disabled the collider.
    if (c.isActiveAndEnabled()) AddCollider(c);
}

void PhysicsWorld::AddRigidbody(Rigidbody2D& rb) {
    if (rb._rec) return;
    // Stored before the loop below, since Attach recognises a rigidbody by its record.
    rb._rec = &_impl->NewBody(rb.gameObject(), &rb, nullptr);
    // Colliders below it (down to any nearer rigidbody) join its body now.
    for (Collider2D* c : rb.gameObject().GetComponentsInChildren<Collider2D>(true))
        if (c->_rec) _impl->Attach(*c->_rec);
}

void PhysicsWorld::RemoveRigidbody(Rigidbody2D& rb) {
    BodyRec* b = rb._rec;
    if (!b) return;
    // Cleared first, so that Attach passes this rigidbody over when it looks for a new body.
    rb._rec = nullptr;
    Impl& w = *_impl;
    // Its colliders fall back to static bodies (or an outer rigidbody) at the next sync; their
    // pairs stay, so a collider removed next still sends its exits.
    for (ColliderRec* c : b->colliders) {
        w.DestroyFixtures(*c);
        c->body = nullptr;
        c->shapeDirty = true;
        w.ClearCustom(*c);
    }
    b->colliders.clear();
    w.DestroyBody(*b);
}

void PhysicsWorld::RigidbodyTypeChanged(Rigidbody2D& rb) {
    BodyRec* b = rb._rec;
    if (!b) return;
    _impl->ApplyRigidbody(*b);
    for (ColliderRec* c : b->colliders) {
        _impl->ClearCustom(*c);
        // A body that is no longer dynamic has its colliders marked as moved, so the next step
        // wakes sleeping bodies around them.
        if (!b->dynamic()) _impl->MarkMoved(*c);
    }
}

// ---------------------------------------------------------------- Physics2D

PhysicsWorld& Physics2D::World() {
    // Looked up on each call, so it follows a change of the current scene; a current scene is
    // required.
    return Scene::Current()->System<PhysicsWorld>();
}

} // namespace maz
