/*
 * Turns a point in time into property values and callbacks. GotoActive maps the time since the
 * delay to a leg, one pass between the two ends, and a fraction of it, then calls ApplyLeg, or
 * Finish once the span is used up. A property tween interpolates and writes through its setter; a
 * sequence turns the fraction into a timeline position, and Seek calls GotoActive on the tweens it
 * passes. GotoActive only reports the end by returning true, and running the completion callback
 * is left to its caller.
 */
#include "engine/tween/TweenCore.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace maz::detail {

// ---------------------------------------------------------------- shared timing

double TweenCore::ActiveSpan() const {
    if (Endless()) return std::numeric_limits<double>::infinity();
    // A 0.5 s tween with 3 yoyo loops spans 0.5 * 3 * 2 = 3 s.
    return static_cast<double>(duration) * static_cast<double>(loops) * static_cast<double>(LegsPerLoop());
}

bool TweenCore::GotoActive(double t) {
    if (t < 0) t = 0;
    const long long legsPerLoop = LegsPerLoop();
    if (!Endless()) {
        if (t + kTweenTimeEpsilon >= ActiveSpan()) {
            // Legs count from 0: 3 yoyo loops end on leg 3 * 2 - 1 = 5, which runs backwards and
            // so finishes at the start value.
            const long long lastLeg = static_cast<long long>(loops) * legsPerLoop - 1;
            Finish(lastLeg, loopType == LoopType::Restart);
            return true;
        }
    }
    // Only endless tweens get here with no duration, and they must not reach the division below.
    if (duration <= 0) { // endless and instant: hold the end value
        Finish(0, true);
        return false;
    }
    const double d = duration;
    // With d = 0.5 and yoyo, t = 0.8 gives leg 1 and fraction (0.8 - 0.5) / 0.5 = 0.6; leg 1 is
    // odd, so it plays backwards. The clamp absorbs rounding at the borders of a leg.
    auto leg = static_cast<long long>(std::floor(t / d));
    double fraction = (t - static_cast<double>(leg) * d) / d;
    fraction = std::clamp(fraction, 0.0, 1.0);
    bool forward = loopType == LoopType::Restart || leg % 2 == 0;
    ApplyLeg(leg, fraction, forward);
    return false;
}

void TweenCore::Kill() {
    if (killed) return;
    killed = true;
    onComplete = nullptr; // let go of whatever the callback holds
    KillNested();
}

// ---------------------------------------------------------------- property tweens

namespace {
GameObject* LiveObject(const Ref<GameObject>& ref) {
    GameObject* g = ref.Get();
    return g && !g->IsPendingDestroy() && !g->IsDestroyed() ? g : nullptr;
}
} // namespace

bool PropertyTween::Alive() const {
    if (!hasTarget) return true;
    return LiveObject(target) && (!hasComponent || component);
}

bool PropertyTween::Read(Vec3& out) const {
    if (!Alive()) return false;
    out = get(hasTarget ? target.Get() : nullptr);
    return true;
}

void PropertyTween::Write(Vec3 v) {
    if (Alive()) set(hasTarget ? target.Get() : nullptr, v);
}

void PropertyTween::Startup() {
    started = true;
    // The start value must not be read again after From, because the property by then holds the
    // value From wrote.
    if (fixedValues) return;
    if (!Read(start)) return;
    end = relative ? start + to : to;
}

void PropertyTween::ApplyLeg(long long /*leg*/, double fraction, bool forward) {
    // A backward leg mirrors the fraction before easing, so it retraces the outward curve in
    // reverse: 0.25 of the way back equals 0.75 of the way out.
    const float f = static_cast<float>(forward ? fraction : 1.0 - fraction);
    const float p = Evaluate(ease, f);
    Write(start + (end - start) * p);
}

void PropertyTween::Finish(long long /*lastLeg*/, bool forward) {
    Write(forward ? end : start);
}

int PropertyTween::KillTargeting(HandleTable::Id id) {
    if (killed || !Targets(id)) return 0;
    Kill();
    return 1;
}

void PropertyTween::MakeFrom() {
    if (fixedValues) return;
    Vec3 current;
    if (!Read(current)) return;
    // For a property at 100 and `to` 50, start becomes 50, or 150 when relative, and end is 100.
    // Both are then frozen, so a second From has no effect.
    start = relative ? current + to : to;
    end = current;
    started = true;
    fixedValues = true;
    fromMode = true;
    Write(start);
}

void PropertyTween::SetRelative(bool rel) {
    if (rel == relative) return;
    relative = rel;
    // end still holds the original value, so From and SetRelative give the same result in either
    // order. A tween that has not started needs no update here, as Startup looks at the flag.
    if (fromMode) {
        start = relative ? end + to : to;
        Write(start);
    } else if (started && !fixedValues) {
        end = relative ? start + to : to;
    }
}

// ---------------------------------------------------------------- sequences

void SequenceTween::Add(Entry entry) {
    auto pos = std::upper_bound(entries.begin(), entries.end(), entry.at,
                                [](double at, const Entry& e) { return at < e.at; });
    // Computed before the move below empties the entry.
    const double endTime = entry.at + entry.Span();
    entries.insert(pos, std::move(entry));
    duration = std::max(duration, static_cast<float>(endTime));
}

bool SequenceTween::Alive() const {
    if (hasTarget && !LiveObject(target)) return false;
    for (const Entry& e : entries)
        if (e.tween && !e.tween->killed && !e.tween->Alive()) return false;
    return true;
}

bool SequenceTween::Targets(HandleTable::Id id) const {
    if (hasTarget && target.Id() == id) return true;
    for (const Entry& e : entries)
        if (e.tween && !e.tween->killed && e.tween->Targets(id)) return true;
    return false;
}

int SequenceTween::KillTargeting(HandleTable::Id id) {
    if (killed) return 0;
    if (hasTarget && target.Id() == id) {
        Kill();
        return 1;
    }
    int n = 0;
    for (Entry& e : entries)
        if (e.tween) n += e.tween->KillTargeting(id);
    return n;
}

void SequenceTween::KillNested() {
    for (Entry& e : entries)
        if (e.tween) e.tween->Kill();
}

// Places the cursor outside the timeline on the side the pass starts from. At 0, Seek would take a
// callback at time 0 as already passed; going backwards, the extra 1 makes even a seek to the very
// end count as a backward move.
void SequenceTween::BeginPass(bool forward) {
    if (forward) {
        cursor = -1; // before the start, so items at 0 are reached
        for (Entry& e : entries)
            if (e.tween) e.tween->completedInPass = false;
    } else {
        cursor = static_cast<double>(duration) + 1;
    }
}

void SequenceTween::ApplyLeg(long long newLeg, double fraction, bool forward) {
    if (newLeg != leg) {
        if (leg >= 0) {
            // Finish the pass we leave, so every item ends where it should (and reports it).
            const bool wasForward = loopType == LoopType::Restart || leg % 2 == 0;
            Seek(wasForward ? duration : 0.0);
            if (killed) return;
        }
        leg = newLeg;
        BeginPass(forward);
    }
    const double e = Evaluate(ease, static_cast<float>(forward ? fraction : 1.0 - fraction));
    Seek(std::clamp(e * duration, 0.0, static_cast<double>(duration)));
}

void SequenceTween::Finish(long long lastLeg, bool forward) {
    // Goes through ApplyLeg so that a pass still open is completed first and entries not yet
    // reached are played.
    ApplyLeg(lastLeg, 1.0, forward);
}

// Moves from cursor to pos and updates the entries in between. Direction comes from comparing the
// two, not from the leg, so an ease that dips back in a forward pass takes the reverse branch.
void SequenceTween::Seek(double pos) {
    // A snapshot: callbacks may add to or kill this sequence.
    const std::vector<Entry> items = entries;
    if (pos >= cursor) {
        for (const Entry& e : items) {
            if (killed) return;
            if (e.at > pos) break;
            const double span = e.Span();
            // Skips what earlier steps completed: a callback at 1 fires when the cursor passes or
            // lands on 1, and not again on the next step.
            if (e.at + span <= cursor) continue;
            if (!e.tween) {
                if (e.callback) {
                    auto cb = e.callback;
                    cb();
                }
                continue;
            }
            TweenCore& t = *e.tween;
            if (t.killed) continue;
            const double local = std::clamp(pos - e.at, 0.0, span);
            if (local + kTweenTimeEpsilon < t.delay) continue;
            if (!t.started) {
                t.Startup();
                // Set here as well because the base Startup, which nested sequences use, does
                // nothing.
                t.started = true;
            }
            // completedInPass keeps the callback from running twice when an ease takes the
            // position back and then past the end again.
            if (t.GotoActive(local - t.delay) && !t.completedInPass && !t.killed) {
                t.completedInPass = true;
                if (t.onComplete) {
                    // Copied because the callback may kill this tween, which clears onComplete
                    // while it is still running.
                    auto cb = t.onComplete;
                    cb();
                }
            }
        }
    } else {
        // Runs in reverse order, so where two entries drive one property the earlier one writes
        // last and its start value stands.
        for (auto it = items.rbegin(); it != items.rend(); ++it) {
            if (killed) return;
            const Entry& e = *it;
            if (!e.tween || e.at >= cursor) continue;
            const double span = e.Span();
            if (e.at + span < pos) continue;
            TweenCore& t = *e.tween;
            // A tween that never started has no start value to go back to.
            if (t.killed || !t.started) continue;
            const double local = std::clamp(pos - e.at, 0.0, span);
            // Positions inside the delay hold the start value. The result is ignored, since
            // completion is reported only when moving forwards.
            t.GotoActive(std::max(0.0, local - t.delay));
        }
    }
    cursor = pos;
}

} // namespace maz::detail
