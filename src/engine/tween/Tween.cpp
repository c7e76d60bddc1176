/*
 * Builds property tweens and sequences and adjusts them through weak handles. Each property
 * factory reduces its target to a getter and a setter over a Vec3 and passes them to Build, which
 * hands a PropertyTween to the scene's TweenManager and reads its start value at once. Handle
 * setters lock the core, do nothing when it is gone or killed, and return the handle so that calls
 * chain. A tween put into a sequence first goes through Adopt, which marks it as driven by that
 * sequence, and then gets its place on the timeline from SequenceTween::Add.
 */
#include "engine/tween/Tween.hpp"

#include "engine/core/Scene.hpp"
#include "engine/platform/Log.hpp"
#include "engine/tween/TweenCore.hpp"
#include "engine/tween/TweenManager.hpp"
#include "engine/ui/RectTransform.hpp"

namespace maz {

using detail::PropertyTween;
using detail::SequenceTween;
using detail::TweenCore;

// ---------------------------------------------------------------- handles

TweenHandle& TweenHandle::SetEase(Ease ease) {
    // The ease is evaluated afresh on every step, so a change in mid-play makes the value jump to
    // the new curve at the next step.
    if (auto t = core(); t && !t->killed) t->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (auto t = core(); t && !t->killed) {
        // Negative and NaN delays fail the comparison and become 0.
        t->delay = seconds > 0 ? seconds : 0;
        // A delayed tween reads its start value when the delay ends.
        if (t->delay > 0 && !t->fixedValues && !t->inSequence) t->started = false;
    }
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    if (auto t = core(); t && !t->killed) {
        // An endless span is infinite and could not be laid out on a timeline, so a tween already
        // in a sequence is held to one loop.
        if (loops < 0 && t->inSequence) {
            Log::Warning("Tween: an endless tween inside a sequence plays one loop");
            loops = 1;
        }
        // Normalises the count: 0 becomes 1, -5 becomes -1 and 3 stays 3. A core therefore never
        // stores zero loops, which would give it no last leg to finish on.
        t->loops = loops == 0 ? 1 : (loops < 0 ? -1 : loops);
        t->loopType = type;
    }
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (auto t = core(); t && !t->killed) t->onComplete = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::From() {
    // The base MakeFrom is empty, so this does nothing on a sequence; the same goes for
    // SetRelative below.
    if (auto t = core(); t && !t->killed) t->MakeFrom();
    return *this;
}

TweenHandle& TweenHandle::SetRelative(bool relative) {
    if (auto t = core(); t && !t->killed) t->SetRelative(relative);
    return *this;
}

void TweenHandle::Kill() {
    // No test of killed is needed, because the core's Kill returns at once on a second call.
    if (auto t = core()) t->Kill();
}

bool TweenHandle::IsActive() const {
    auto t = core();
    return t && !t->killed;
}

namespace {

// Null when the handle is empty, its core has expired, or the core is not a sequence, so one null
// test covers all three.
std::shared_ptr<SequenceTween> AsSequence(const TweenHandle& h) {
    return std::dynamic_pointer_cast<SequenceTween>(h.core());
}

// Whether `inner` is `outer` or contains it (a sequence cannot be put into itself).
bool Contains(const TweenCore& inner, const TweenCore& outer) {
    if (&inner == &outer) return true;
    if (auto* seq = dynamic_cast<const SequenceTween*>(&inner)) {
        for (const auto& e : seq->entries)
            if (e.tween && Contains(*e.tween, outer)) return true;
    }
    return false;
}

// Makes `seq` the driver of the tween, or returns false. Every refusal comes before the first
// change, so a refused tween keeps its state and goes on as before.
bool Adopt(SequenceTween& seq, const TweenHandle& handle) {
    auto t = handle.core();
    if (!t || t->killed) return false;
    if (t->inSequence) {
        Log::Warning("Tween: this tween is already in a sequence");
        return false;
    }
    if (t->manager != seq.manager) {
        Log::Warning("Tween: a sequence only takes tweens of its own scene");
        return false;
    }
    // With B already inside A, adding A to B finds B among A's entries and is refused. Otherwise
    // the two would own each other through shared_ptr, and recursive walks such as Alive would
    // never end.
    if (Contains(*t, seq)) {
        Log::Warning("Tween: a sequence cannot contain itself");
        return false;
    }
    t->inSequence = true;
    if (!t->fixedValues) t->started = false; // reads its start value when the sequence gets to it
    // Must happen before the caller runs Add, which measures the span to extend the timeline; an
    // infinite span would make the sequence's duration infinite.
    if (t->Endless()) {
        Log::Warning("Tween: an endless tween inside a sequence plays one loop");
        t->loops = 1;
    }
    return true;
}

} // namespace

SequenceHandle& SequenceHandle::Append(const TweenHandle& tween) {
    auto seq = AsSequence(*this);
    if (!seq || seq->killed || !Adopt(*seq, tween)) return *this;
    // Taken before Add, which moves duration on. In a 1 s sequence, a 0.5 s tween starts at 1,
    // duration grows to 1.5 and lastAt stays 1, so a following Join also starts at 1.
    seq->lastAt = seq->duration;
    seq->Add({seq->lastAt, tween.core(), {}});
    return *this;
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
    auto seq = AsSequence(*this);
    // A pause is only extra duration, with no entry of its own. lastAt does not move, so a Join
    // after an interval still pairs with the tween before it.
    if (seq && !seq->killed && seconds > 0) seq->duration += seconds;
    return *this;
}

SequenceHandle& SequenceHandle::AppendCallback(std::function<void()> callback) {
    auto seq = AsSequence(*this);
    // A callback has no span, so it sits at the current end without lengthening the timeline, and
    // a tween appended next starts at the same time.
    if (seq && !seq->killed) seq->Add({seq->duration, nullptr, std::move(callback)});
    return *this;
}

SequenceHandle& SequenceHandle::Join(const TweenHandle& tween) {
    auto seq = AsSequence(*this);
    if (!seq || seq->killed || !Adopt(*seq, tween)) return *this;
    // Leaves lastAt alone, so several joins share one start. With nothing appended yet, lastAt is
    // 0 and the tween starts with the sequence.
    seq->Add({seq->lastAt, tween.core(), {}});
    return *this;
}

SequenceHandle& SequenceHandle::Insert(float atSeconds, const TweenHandle& tween) {
    auto seq = AsSequence(*this);
    if (!seq || seq->killed || !Adopt(*seq, tween)) return *this;
    // Negative times become 0. A time past the end leaves a gap: a 0.5 s tween inserted at 2 in a
    // 1 s sequence makes it 2.5 s long, and the next Append starts there.
    seq->Add({atSeconds > 0 ? atSeconds : 0.0, tween.core(), {}});
    return *this;
}

SequenceHandle& SequenceHandle::InsertCallback(float atSeconds, std::function<void()> callback) {
    auto seq = AsSequence(*this);
    if (seq && !seq->killed) seq->Add({atSeconds > 0 ? atSeconds : 0.0, nullptr, std::move(callback)});
    return *this;
}

float SequenceHandle::Duration() const {
    auto seq = AsSequence(*this);
    return seq ? seq->duration : 0.0f;
}

// ---------------------------------------------------------------- building

namespace {

// The target's own scene comes before the current one, so a tween runs in the scene its object
// lives in. Null is possible only without a target.
TweenManager* ManagerOf(GameObject* target) {
    if (target) return &target->scene().System<TweenManager>();
    if (Scene* s = Scene::Current()) return &s->System<TweenManager>();
    return nullptr;
}

TweenHandle Build(GameObject* target, Component* component, PropertyTween::Getter get,
                  PropertyTween::Setter set, Vec3 to, float duration) {
    // An object on its way out gives an empty handle without a warning; chained calls on that
    // handle do nothing.
    if (target && (target->IsDestroyed() || target->IsPendingDestroy())) return {};
    TweenManager* manager = ManagerOf(target);
    if (!manager) {
        Log::Warning("Tween: no scene to play in");
        return {};
    }
    auto t = std::make_shared<PropertyTween>();
    // Kept apart from the Ref so that a target that has since gone, which ends the tween, can be
    // told from a tween that never had one. hasComponent serves the same purpose.
    t->hasTarget = target != nullptr;
    t->target = Ref<GameObject>(target);
    t->hasComponent = component != nullptr;
    t->component = Ref<Component>(component);
    t->get = std::move(get);
    t->set = std::move(set);
    t->to = to;
    // A zero duration is valid: a finite tween then has an active span of 0 and finishes the first
    // time it is advanced past its delay.
    t->duration = duration > 0 ? duration : 0;
    manager->Add(t);
    // Runs the getter inside this call, so a caller's own getter must be ready by now. A later
    // SetDelay, or being put into a sequence, clears started and has the value read again.
    t->Startup(); // an undelayed tween starts now
    return TweenHandle(t);
}

// A tween of one Vec3 property where only some axes move.
template <class Get, class Set>
TweenHandle BuildObject(GameObject* target, Vec3 to, float duration, Get get, Set set) {
    // Object properties need a target, while Build itself accepts null for Custom and Float. The
    // wrappers below can dereference g because a tween with a target calls them only while it
    // lives.
    if (!target) {
        Log::Warning("Tween: no target object");
        return {};
    }
    return Build(
        target, nullptr, [get](GameObject* g) { return get(*g); },
        [set](GameObject* g, Vec3 v) { set(*g, v); }, to, duration);
}

} // namespace

namespace Tween {

TweenHandle Move(GameObject* target, Vec3 to, float duration) {
    return BuildObject(
        target, to, duration, [](GameObject& g) { return g.transform().position(); },
        [](GameObject& g, Vec3 v) { g.transform().SetPosition(v); });
}

TweenHandle MoveXY(GameObject* target, Vec2 to, float duration) {
    return BuildObject(
        target, Vec3(to), duration, [](GameObject& g) { return Vec3(g.transform().position().xy()); },
        [](GameObject& g, Vec3 v) {
            // Reads z again on every step, so another tween or game code can move z while this one
            // runs.
            Vec3 p = g.transform().position();
            g.transform().SetPosition({v.x, v.y, p.z});
        });
}

// Single-axis tweens leave the other axes at 0 in both start and target, so these stay 0, relative
// or not, and the setter ignores them.
TweenHandle MoveX(GameObject* target, float to, float duration) {
    return BuildObject(
        target, {to, 0, 0}, duration, [](GameObject& g) { return Vec3(g.transform().position().x, 0); },
        [](GameObject& g, Vec3 v) { g.transform().SetPositionX(v.x); });
}

TweenHandle MoveY(GameObject* target, float to, float duration) {
    return BuildObject(
        target, {0, to, 0}, duration, [](GameObject& g) { return Vec3(0, g.transform().position().y); },
        [](GameObject& g, Vec3 v) { g.transform().SetPositionY(v.y); });
}

TweenHandle MoveZ(GameObject* target, float to, float duration) {
    return BuildObject(
        target, {0, 0, to}, duration, [](GameObject& g) { return Vec3(0, 0, g.transform().position().z); },
        [](GameObject& g, Vec3 v) { g.transform().SetPositionZ(v.z); });
}

TweenHandle LocalMove(GameObject* target, Vec3 to, float duration) {
    return BuildObject(
        target, to, duration, [](GameObject& g) { return g.transform().localPosition(); },
        [](GameObject& g, Vec3 v) { g.transform().SetLocalPosition(v); });
}

TweenHandle LocalMoveX(GameObject* target, float to, float duration) {
    return BuildObject(
        target, {to, 0, 0}, duration, [](GameObject& g) { return Vec3(g.transform().localPosition().x, 0); },
        [](GameObject& g, Vec3 v) {
            // Fetched on each step instead of captured, so that a LocalMoveY running at the same
            // time keeps its own axis.
            Vec3 p = g.transform().localPosition();
            p.x = v.x;
            g.transform().SetLocalPosition(p);
        });
}

TweenHandle LocalMoveY(GameObject* target, float to, float duration) {
    return BuildObject(
        target, {0, to, 0}, duration, [](GameObject& g) { return Vec3(0, g.transform().localPosition().y); },
        [](GameObject& g, Vec3 v) {
            Vec3 p = g.transform().localPosition();
            p.y = v.y;
            g.transform().SetLocalPosition(p);
        });
}

TweenHandle Scale(GameObject* target, float to, float duration) {
    // All axes reach one value, so proportions are lost: an object at (1, 2, 1) scaled to 2 ends
    // at (2, 2, 2).
    return Scale(target, Vec3{to, to, to}, duration);
}

TweenHandle Scale(GameObject* target, Vec3 to, float duration) {
    return BuildObject(
        target, to, duration, [](GameObject& g) { return g.transform().localScale(); },
        [](GameObject& g, Vec3 v) { g.transform().SetLocalScale(v); });
}

TweenHandle ScaleX(GameObject* target, float to, float duration) {
    return BuildObject(
        target, {to, 0, 0}, duration, [](GameObject& g) { return Vec3(g.transform().localScale().x, 0); },
        [](GameObject& g, Vec3 v) {
            // The current scale is read each step, which lets ScaleX and ScaleY run together.
            Vec3 s = g.transform().localScale();
            s.x = v.x;
            g.transform().SetLocalScale(s);
        });
}

TweenHandle ScaleY(GameObject* target, float to, float duration) {
    return BuildObject(
        target, {0, to, 0}, duration, [](GameObject& g) { return Vec3(0, g.transform().localScale().y); },
        [](GameObject& g, Vec3 v) {
            Vec3 s = g.transform().localScale();
            s.y = v.y;
            g.transform().SetLocalScale(s);
        });
}

// The angle travels in x and is interpolated as a plain number, with no shortest way round: from a
// start read as 350, a target of 10 turns back through 340 degrees.
TweenHandle RotateZ(GameObject* target, float toDegrees, float duration) {
    return BuildObject(
        target, {toDegrees, 0, 0}, duration,
        [](GameObject& g) { return Vec3(g.transform().localRotationZ(), 0); },
        [](GameObject& g, Vec3 v) { g.transform().SetLocalRotationZ(v.x); });
}

TweenHandle Custom(GameObject* target, FloatGetter getter, FloatSetter setter, float to, float duration) {
    // Calling an empty std::function throws, so a missing one is refused here and not found out in
    // the middle of an update.
    if (!getter || !setter) return {};
    return Build(
        target, nullptr, [getter](GameObject*) { return Vec3(getter(), 0); },
        [setter](GameObject*, Vec3 v) { setter(v.x); }, {to, 0, 0}, duration);
}

TweenHandle Custom(Component* target, FloatGetter getter, FloatSetter setter, float to, float duration) {
    if (!target) {
        Log::Warning("Tween: no target component");
        return {};
    }
    if (!getter || !setter) return {};
    // The owning object is passed along with the component, so Kill and IsTweening on that object
    // also find component tweens.
    return Build(
        &target->gameObject(), target, [getter](GameObject*) { return Vec3(getter(), 0); },
        [setter](GameObject*, Vec3 v) { setter(v.x); }, {to, 0, 0}, duration);
}

TweenHandle Float(GameObject* target, float from, float to, float duration, FloatSetter onValue) {
    if (!onValue) return {};
    TweenHandle h = Build(
        target, nullptr, [from](GameObject*) { return Vec3(from, 0); },
        [onValue](GameObject*, Vec3 v) { onValue(v.x); }, {to, 0, 0}, duration);
    // Build has already run Startup, so start holds `from` and end holds `to`. Freezing them now
    // means a delay or a sequence does not reset the tween, and From and SetRelative leave both
    // ends unchanged.
    if (auto t = std::static_pointer_cast<PropertyTween>(h.core())) t->fixedValues = true;
    return h;
}

TweenHandle AnchorPosX(GameObject* target, float to, float duration) {
    RectTransform* rt = target ? target->GetComponent<RectTransform>() : nullptr;
    if (!rt) {
        Log::Warning("Tween: no RectTransform to move");
        return {};
    }
    // The argument type selects the template overload in the header, so this is not recursion.
    return AnchorPosX(rt, to, duration);
}

TweenHandle AnchorPosY(GameObject* target, float to, float duration) {
    RectTransform* rt = target ? target->GetComponent<RectTransform>() : nullptr;
    if (!rt) {
        Log::Warning("Tween: no RectTransform to move");
        return {};
    }
    return AnchorPosY(rt, to, duration);
}

SequenceHandle Sequence(Scene& scene) {
    auto seq = std::make_shared<SequenceTween>();
    scene.System<TweenManager>().Add(seq);
    // A sequence has no start value of its own to read, so it counts as started from the outset.
    seq->started = true;
    return SequenceHandle(seq);
}

SequenceHandle Sequence(GameObject* target) {
    // A null target is not an error here: the sequence goes to the current scene and is tied to no
    // object.
    if (!target) return Sequence();
    if (target->IsDestroyed() || target->IsPendingDestroy()) return {};
    SequenceHandle h = Sequence(target->scene());
    if (auto seq = AsSequence(h)) {
        seq->hasTarget = true;
        seq->target = Ref<GameObject>(target);
    }
    return h;
}

SequenceHandle Sequence() {
    Scene* s = Scene::Current();
    if (!s) {
        Log::Warning("Tween: no scene to play in");
        return {};
    }
    return Sequence(*s);
}

int Kill(GameObject* target) {
    if (!target) return 0;
    TweenManager* m = target->scene().FindSystem<TweenManager>();
    // Without a tween manager the scene has no tweens, so the count is 0.
    return m ? m->Kill(target) : 0;
}

bool IsTweening(GameObject* target) {
    if (!target) return false;
    TweenManager* m = target->scene().FindSystem<TweenManager>();
    return m && m->IsTweening(target);
}

} // namespace Tween

} // namespace maz
