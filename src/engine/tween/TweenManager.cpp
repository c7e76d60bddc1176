/*
 * Steps a scene's tweens once per frame and runs each completion callback after its tween has been
 * killed. Add puts a tween in one shared list, AfterUpdate advances it, and the kill and query
 * methods work on that same list. Killed tweens and those taken into a sequence stay listed until
 * the sweep at the end of AfterUpdate, so every count or search has to skip them.
 */
#include "engine/tween/TweenManager.hpp"

#include "engine/tween/TweenCore.hpp"

#include <algorithm>

namespace maz {

TweenManager::TweenManager(Scene& scene) : SceneSystem(scene) {}

TweenManager::~TweenManager() {
    // No callbacks at teardown; handles read inactive once the tweens are gone.
    for (auto& t : _tweens)
        t->Kill();
}

void TweenManager::Add(std::shared_ptr<detail::TweenCore> tween) {
    tween->manager = this;
    // The frame stamp lets AfterUpdate hold the tween back until a later frame, so it doesn't lose
    // a whole dt to a frame it was built in the middle of.
    tween->createdFrame = scene().time().frameCount;
    _tweens.push_back(std::move(tween));
}

void TweenManager::AfterUpdate(float dt) {
    if (_tweens.empty()) return;
    const uint64_t frame = scene().time().frameCount;
    // A snapshot: callbacks may start and kill tweens and destroy objects.
    const std::vector<std::shared_ptr<detail::TweenCore>> snapshot = _tweens;
    for (const auto& tp : snapshot) {
        detail::TweenCore& t = *tp;
        if (t.killed || t.inSequence) continue;
        if (t.createdFrame == frame) continue; // built during this frame: first moves next frame
        if (!t.Alive()) {
            t.Kill(); // silently, no callback
            continue;
        }
        t.elapsed += dt;
        // With a delay of 0.5 and dt of 0.25, the second step reaches 0.5 and starts the tween at
        // time 0. The epsilon accepts a sum that rounding left just short of the delay.
        if (t.elapsed + detail::kTweenTimeEpsilon < t.delay) continue;
        if (!t.started) {
            t.Startup();
            t.started = true;
        }
        if (!t.GotoActive(t.elapsed - t.delay) || t.killed) continue;
        // The callback is moved out before the kill and called last, so code inside it already
        // sees this tween as inactive and can start a new one on the same target.
        auto callback = std::move(t.onComplete);
        t.Kill();
        if (callback) callback();
    }
    std::erase_if(_tweens, [](const auto& t) { return t->killed || t->inSequence; });
}

int TweenManager::Kill(const GameObject* target) {
    if (!target) return 0;
    int n = 0;
    for (auto& t : _tweens)
        if (!t->killed && !t->inSequence) n += t->KillTargeting(target->HandleId());
    return n;
}

int TweenManager::KillAll() {
    int n = 0;
    for (auto& t : _tweens) {
        if (t->killed || t->inSequence) continue;
        t->Kill();
        ++n;
    }
    return n;
}

bool TweenManager::IsTweening(const GameObject* target) const {
    if (!target) return false;
    return std::any_of(_tweens.begin(), _tweens.end(), [&](const auto& t) {
        return !t->killed && !t->inSequence && t->Targets(target->HandleId());
    });
}

size_t TweenManager::activeCount() const {
    return static_cast<size_t>(std::count_if(_tweens.begin(), _tweens.end(),
                                             [](const auto& t) { return !t->killed && !t->inSequence; }));
}

} // namespace maz
