/*
 * Plays one map over and over, taking the maze's match calls through SandboxLink. A win makes
 * RestartLater start a new match; a level found torn down by Update is reloaded instead.
 * _restarting keeps the two from overlapping during the pause.
 */
#include "maze/sandbox/SandboxMatchComponent.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/platform/Log.hpp"
#include "maze/MAZGameComponent.hpp"
#include "maze/MAZManager.hpp"

namespace maz {

namespace {
// Forwards through a Ref, so calls that arrive after the component is gone are dropped.
class SandboxLink : public MazeMatch {
public:
    explicit SandboxLink(SandboxMatchComponent* c) : _c(c) {}
    void IncrementGoal(int goalId, int amount) override {
        if (auto* c = _c.Get()) c->IncrementGoal(goalId, amount);
    }
    void UseTurns(int turns) override {
        if (auto* c = _c.Get()) c->UseTurns(turns);
    }
    void CancelMatch() override {
        if (auto* c = _c.Get()) c->CancelMatch();
    }

private:
    Ref<SandboxMatchComponent> _c;
};
} // namespace

std::shared_ptr<MazeMatch> SandboxMatchComponent::Link() {
    return std::make_shared<SandboxLink>(this);
}

void SandboxMatchComponent::StartMatch() {
    _goal = 0;
    _turns = 0;
    _cancelled = false;
    // The override must be set before LoadLevel, so that the load finds levelPath. _won is not
    // reset and counts across matches.
    MAZManager::SetNextLevelOverride(levelPath);
    if (MAZGameComponent* h = host.Get()) h->LoadLevel(0);
}

void SandboxMatchComponent::IncrementGoal(int goalId, int amount) {
    if (goalId == 1) _goal += amount;
}

// The win is judged here, so the goal must be reported before the turns.
void SandboxMatchComponent::UseTurns(int turns) {
    _turns += turns;
    if (_goal >= 1 && !_restarting) {
        ++_won;
        Log::Info("MATCH: level finished, starting it again");
        StartRoutine(RestartLater(restartDelay, true));
    }
}

void SandboxMatchComponent::CancelMatch() {
    // Set before DestroyGame, or Update would take the torn-down level for a death and revive it.
    _cancelled = true;
    Log::Info("MATCH: cancelled");
    if (MAZManager* m = MAZManager::Find(scene())) m->DestroyGame();
}

Routine SandboxMatchComponent::RestartLater(float delay, bool fresh) {
    _restarting = true;
    co_await Seconds(delay);
    _restarting = false;
    // Looked up after the wait, since the manager may have changed meanwhile.
    MAZManager* m = MAZManager::Find(scene());
    if (fresh) {
        if (m) m->DestroyGame();
        StartMatch();
    } else if (m) {
        // A reload keeps the goal and turn counts; only StartMatch clears them.
        m->ReloadGame();
    }
}

void SandboxMatchComponent::Update() {
    // A death tears the level down and leaves it so; here the hero simply tries again.
    MAZManager* m = MAZManager::Find(scene());
    // A refused level is not retried, which would otherwise repeat after every pause.
    if (!m || _restarting || _cancelled || m->levelRefused()) return;
    if (!m->_isRunning && !m->_currentLevel) StartRoutine(RestartLater(reviveDelay, false));
}

} // namespace maz
