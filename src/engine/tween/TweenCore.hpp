#pragma once
// Inside the tween manager: the playing state of a tween and of a sequence. Not for game code;
// use Tween.hpp.
#include "engine/core/GameObject.hpp"
#include "engine/tween/Tween.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace maz {

class TweenManager;

namespace detail {

// Tolerance on times: frame times are floats summed in doubles, so 3 x 0.1f falls just short of
// 0.3f. Anything within this of an end counts as reaching it.
inline constexpr double kTweenTimeEpsilon = 1e-5;

struct TweenCore {
    TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;
    virtual ~TweenCore() = default;

    TweenManager* manager = nullptr;
    uint64_t createdFrame = 0;
    Ease ease = Ease::OutQuad;
    float delay = 0;
    float duration = 0; // one way
    int loops = 1;      // -1: for ever
    LoopType loopType = LoopType::Restart;
    std::function<void()> onComplete;
    double elapsed = 0;           // playing on its own: time since it began, delay included
    bool killed = false;          // finished, killed or dead with its target
    bool inSequence = false;      // driven by a sequence, not by the manager
    bool started = false;         // start values read
    bool fixedValues = false;     // start and end never read again (From, Float)
    bool completedInPass = false; // inside a sequence: completion already reported this pass

    bool Endless() const { return loops < 0; }
    long long LegsPerLoop() const { return loopType == LoopType::Yoyo ? 2 : 1; }
    // Time after the delay to the end; infinite when endless.
    double ActiveSpan() const;
    double Span() const { return delay + ActiveSpan(); }

    // Puts the tween at time t after its delay. True when that is at or past its end.
    bool GotoActive(double t);
    void Kill();

    virtual bool Alive() const = 0;
    virtual void Startup() {}
    virtual void ApplyLeg(long long leg, double fraction, bool forward) = 0;
    virtual void Finish(long long lastLeg, bool forward) = 0;
    virtual int KillTargeting(HandleTable::Id target) = 0;
    virtual bool Targets(HandleTable::Id target) const = 0;
    virtual void KillNested() {}
    virtual void MakeFrom() {}
    virtual void SetRelative(bool /*relative*/) {}
};

// One property of one object, as up to three floats in a Vec3.
struct PropertyTween final : TweenCore {
    // Called with the live target (nullptr for a target-less tween).
    using Getter = std::function<Vec3(GameObject*)>;
    using Setter = std::function<void(GameObject*, Vec3)>;

    Ref<GameObject> target;
    Ref<Component> component; // when set, the tween dies with it too
    bool hasTarget = false;
    bool hasComponent = false;
    Getter get;
    Setter set;
    Vec3 to{};
    Vec3 start{};
    Vec3 end{};
    bool relative = false;
    bool fromMode = false;

    bool Alive() const override;
    void Startup() override;
    void ApplyLeg(long long leg, double fraction, bool forward) override;
    void Finish(long long lastLeg, bool forward) override;
    int KillTargeting(HandleTable::Id id) override;
    bool Targets(HandleTable::Id id) const override { return hasTarget && target.Id() == id; }
    void MakeFrom() override;
    void SetRelative(bool rel) override;

private:
    bool Read(Vec3& out) const;
    void Write(Vec3 v);
};

struct SequenceTween final : TweenCore {
    struct Entry {
        double at = 0;
        std::shared_ptr<TweenCore> tween; // or
        std::function<void()> callback;
        double Span() const { return tween ? tween->Span() : 0.0; }
    };
    Ref<GameObject> target;
    bool hasTarget = false;
    std::vector<Entry> entries; // sorted by start time, insertion order among equals
    double lastAt = 0;          // where the last appended tween starts (Join)
    long long leg = -1;         // the pass being played
    double cursor = 0;          // timeline position reached in this pass

    SequenceTween() { ease = Ease::Linear; }
    void Add(Entry entry);
    bool Alive() const override;
    void ApplyLeg(long long leg, double fraction, bool forward) override;
    void Finish(long long lastLeg, bool forward) override;
    int KillTargeting(HandleTable::Id id) override;
    bool Targets(HandleTable::Id id) const override;
    void KillNested() override;

private:
    void BeginPass(bool forward);
    void Seek(double pos);
};

} // namespace detail
} // namespace maz
