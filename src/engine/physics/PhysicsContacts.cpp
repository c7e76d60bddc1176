// Contact bookkeeping: Box2D's begin/end during the step and our own overlap pass feed one table of
// collider pairs; after the step the table is reconciled with what each side has been told.
#include "engine/core/GameObject.hpp"
#include "engine/physics/PhysicsInternal.hpp"

#include <box2d/box2d.h>

#include <algorithm>

namespace maz {

using physics_detail::ColliderRec;
using physics_detail::Pair;
using physics_detail::PairKey;

namespace {

ColliderRec* RecOf(b2Fixture* f) {
    return reinterpret_cast<ColliderRec*>(f->GetUserData().pointer);
}

// Box2D calls this in the middle of a step, while its world is locked, so it only updates the pair
// table. Component callbacks wait for Dispatch.
class Listener final : public b2ContactListener {
public:
    explicit Listener(PhysicsWorld::Impl& w) : _w(w) {}
    void BeginContact(b2Contact* contact) override {
        ColliderRec* a = RecOf(contact->GetFixtureA());
        ColliderRec* b = RecOf(contact->GetFixtureB());
        // Two fixtures of one collider do not make a pair.
        if (a && b && a != b) _w.OnBegin(*a, *b);
    }
    void EndContact(b2Contact* contact) override {
        ColliderRec* a = RecOf(contact->GetFixtureA());
        ColliderRec* b = RecOf(contact->GetFixtureB());
        if (a && b && a != b) _w.OnEnd(*a, *b);
    }

private:
    PhysicsWorld::Impl& _w;
};

// Fixtures of non-dynamic bodies overlapping a query box, for the overlap pass.
class OverlapQuery final : public b2QueryCallback {
public:
    OverlapQuery(ColliderRec& self, b2Fixture& fixture, std::vector<ColliderRec*>& found)
        : _self(self), _fixture(fixture), _found(found) {}
    bool ReportFixture(b2Fixture* f) override {
        ColliderRec* o = RecOf(f);
        // Box2D creates contacts only when at least one body is dynamic, so this pass takes just
        // the pairs it leaves out. Returning true moves the query on to the next fixture.
        if (!o || o == &_self || !o->body || o->body == _self.body || o->body->dynamic()) return true;
        // Two solid colliders without a dynamic body have nothing to report; one side must be a
        // sensor.
        if (!_self.sensor && !o->sensor) return true;
        if (std::find(_found.begin(), _found.end(), o) != _found.end()) return true;
        const b2Transform& xa = _self.body->body->GetTransform();
        const b2Transform& xb = o->body->body->GetTransform();
        const b2Shape* sa = _fixture.GetShape();
        const b2Shape* sb = f->GetShape();
        // The query compares boxes only, so the real shapes are tested here, child by child,
        // because a shape such as a chain has several.
        for (int i = 0; i < sa->GetChildCount(); ++i)
            for (int j = 0; j < sb->GetChildCount(); ++j)
                if (b2TestOverlap(sa, i, sb, j, xa, xb)) {
                    _found.push_back(o);
                    return true;
                }
        return true;
    }

private:
    ColliderRec& _self;
    b2Fixture& _fixture;
    std::vector<ColliderRec*>& _found;
};

} // namespace

std::unique_ptr<b2ContactListener> physics_detail::MakeContactListener(PhysicsWorld::Impl& world) {
    return std::make_unique<Listener>(world);
}

void PhysicsWorld::Impl::MarkDirty(const PairKey& key, Pair& p) {
    // The flag keeps a key in the dirty list once, however often its pair changes during a step.
    if (p.queued) return;
    p.queued = true;
    dirty.push_back(key);
}

// Counts fixture contacts, not collider pairs. A ball touching two cells of one wall brings count
// to 2; leaving one cell makes it 1, so the pair still touches and no exit follows.
void PhysicsWorld::Impl::OnBegin(ColliderRec& a, ColliderRec& b) {
    PairKey key = physics_detail::MakeKey(a, b);
    auto [it, inserted] = pairs.try_emplace(key);
    Pair& p = it->second;
    if (inserted) {
        p.a = a.id < b.id ? &a : &b;
        p.b = a.id < b.id ? &b : &a;
        // Fixed when the entry is made, from the flags the fixtures were built with; later
        // contacts of the same pair do not change it.
        p.trigger = a.sensor || b.sensor;
    }
    ++p.count;
    MarkDirty(key, p);
}

void PhysicsWorld::Impl::OnEnd(ColliderRec& a, ColliderRec& b) {
    PairKey key = physics_detail::MakeKey(a, b);
    auto it = pairs.find(key);
    // TakePairsOf may already have dropped the pair, in which case a late end is ignored.
    if (it == pairs.end()) return;
    if (it->second.count > 0) --it->second.count;
    MarkDirty(key, it->second);
}

// Sets or clears the overlap pass's own mark, which is independent of count. Both customPartners
// lists change together with the flag, and a call that changes nothing returns early without
// queueing the pair.
void PhysicsWorld::Impl::SetCustom(ColliderRec& a, ColliderRec& b, bool touching) {
    PairKey key = physics_detail::MakeKey(a, b);
    if (touching) {
        auto [it, inserted] = pairs.try_emplace(key);
        Pair& p = it->second;
        if (inserted) {
            p.a = a.id < b.id ? &a : &b;
            p.b = a.id < b.id ? &b : &a;
            p.trigger = a.sensor || b.sensor;
        }
        if (p.custom) return;
        p.custom = true;
        a.customPartners.push_back(&b);
        b.customPartners.push_back(&a);
        MarkDirty(key, p);
    } else {
        auto it = pairs.find(key);
        if (it == pairs.end() || !it->second.custom) return;
        it->second.custom = false;
        std::erase(a.customPartners, &b);
        std::erase(b.customPartners, &a);
        MarkDirty(key, it->second);
    }
}

void PhysicsWorld::Impl::ClearCustom(ColliderRec& c) {
    // Iterates over a copy because SetCustom erases from c.customPartners.
    std::vector<ColliderRec*> partners = c.customPartners;
    for (ColliderRec* o : partners)
        SetCustom(c, *o, false);
}

// Recomputes the partners of each moved non-dynamic collider and passes on only the differences:
// partners no longer found are cleared, found ones are set. When both sides moved, the pair is
// visited twice and the second visit changes nothing.
void PhysicsWorld::Impl::SensorPass() {
    if (movedList.empty()) return;
    std::vector<ColliderRec*> list;
    list.swap(movedList);
    // Resetting the flag lets the collider be queued again for a later pass.
    for (ColliderRec* c : list)
        c->moved = false;
    std::vector<ColliderRec*> found;
    for (ColliderRec* c : list) {
        if (!c->body || c->body->dynamic()) continue;
        // One list is shared by all fixtures of the collider, so a partner touched by several of
        // them appears once.
        found.clear();
        for (b2Fixture* f : c->fixtures) {
            OverlapQuery query(*c, *f, found);
            for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) {
                b2AABB box;
                f->GetShape()->ComputeAABB(&box, c->body->body->GetTransform(), i);
                world->QueryAABB(&query, box);
            }
        }
        // Copied because SetCustom edits the partner list during the loop.
        std::vector<ColliderRec*> old = c->customPartners;
        for (ColliderRec* o : old)
            if (std::find(found.begin(), found.end(), o) == found.end()) SetCustom(*c, *o, false);
        for (ColliderRec* o : found)
            SetCustom(*c, *o, true);
    }
}

void PhysicsWorld::Impl::Deliver(const Delivery& d) {
    GameObject* to = d.to.Get();
    if (!to || !d.other) return;
    std::vector<Ref<Component>> targets;
    targets.reserve(to->componentCount());
    for (size_t i = 0; i < to->componentCount(); ++i)
        targets.emplace_back(to->componentAt(i));
    for (const Ref<Component>& r : targets) {
        Component* c = r.Get();
        GameObject* other = d.other.Get();
        // An earlier callback may have destroyed the other object; nobody can be told about it
        // then, so the delivery ends. A lost or disabled receiver only skips its own turn.
        if (!other) return;
        if (!c || !c->isActiveAndEnabled()) continue;
        switch (d.kind) {
        case kTriggerEnter:
            c->OnTriggerEnter(*other);
            break;
        case kTriggerExit:
            c->OnTriggerExit(*other);
            break;
        case kCollisionEnter:
            c->OnCollisionEnter(*other);
            break;
        }
    }
}

// Compares whether each dirty pair touches now with what each side was last told, and delivers the
// difference. A contact that begins and ends within one step goes from 0 to 1 to 0, so neither
// enter nor exit is sent and the entry is erased.
void PhysicsWorld::Impl::Dispatch() {
    if (dirty.empty()) return;
    // Pairs changed by the callbacks themselves wait for the next step's dispatch.
    std::vector<PairKey> list;
    list.swap(dirty);
    for (const PairKey& key : list) {
        auto it = pairs.find(key);
        if (it == pairs.end()) continue;
        // Cleared before any callback, so that a change made by one can queue the pair again.
        it->second.queued = false;
        Pair* p = &it->second;
        // A callback can cause the pair to be erased, which would leave p dangling; it is looked
        // up by key after a delivery that is followed by more use of it.
        auto refind = [&]() -> Pair* {
            auto f = pairs.find(key);
            return f == pairs.end() ? nullptr : &f->second;
        };
        if (p->touching()) {
            const int kind = p->trigger ? kTriggerEnter : kCollisionEnter;
            if (!p->reportedA) {
                // Set before the delivery: if the callback removes the pair, TakePairsOf must see
                // that this side is owed an exit.
                p->reportedA = true;
                Deliver({p->a->object, p->b->object, kind});
                p = refind();
            }
            // The first callback may have ended the contact; the second side then gets no enter.
            if (p && p->touching() && !p->reportedB) {
                p->reportedB = true;
                Deliver({p->b->object, p->a->object, kind});
            }
        } else {
            // Solid pairs skip this branch and have their flags cleared further down, so that
            // their next touch sends OnCollisionEnter again.
            if (p->trigger && p->reportedA) {
                p->reportedA = false;
                Deliver({p->a->object, p->b->object, kTriggerExit});
                p = refind();
            }
            if (p && !p->touching() && p->reportedB) {
                p->reportedB = false;
                if (p->trigger) Deliver({p->b->object, p->a->object, kTriggerExit});
                p = refind();
            }
            if (p && !p->touching()) p->reportedA = false; // a solid pair: no exit callback
            // An entry queued again by a callback is kept for the next dispatch.
            if (p && !p->touching() && !p->reportedA && !p->reportedB && !p->queued) pairs.erase(key);
        }
    }
}

// Only collects the exits and calls nobody, so the table is not changed by callbacks during the
// scan. The deliveries hold object handles instead of ColliderRec pointers, so they do not depend
// on c's record staying alive. The scan visits the whole pair table.
std::vector<PhysicsWorld::Impl::Delivery> PhysicsWorld::Impl::TakePairsOf(ColliderRec& c) {
    // Removes c from its partners' lists, which would otherwise keep a pointer to it.
    for (ColliderRec* o : c.customPartners)
        std::erase(o->customPartners, &c);
    c.customPartners.clear();
    std::vector<Delivery> out;
    for (auto it = pairs.begin(); it != pairs.end();) {
        Pair& p = it->second;
        if (p.a != &c && p.b != &c) {
            ++it;
            continue;
        }
        // Solid pairs are dropped silently, as they have no exit callback.
        if (p.trigger) {
            // The side that stays hears first: its counters matter most.
            bool aStays = p.b == &c;
            ColliderRec* first = aStays ? p.a : p.b;
            ColliderRec* second = aStays ? p.b : p.a;
            bool firstHad = aStays ? p.reportedA : p.reportedB;
            bool secondHad = aStays ? p.reportedB : p.reportedA;
            if (firstHad) out.push_back({first->object, second->object, kTriggerExit});
            if (secondHad) out.push_back({second->object, first->object, kTriggerExit});
        }
        it = pairs.erase(it);
    }
    return out;
}

} // namespace maz
