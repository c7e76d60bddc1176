#pragma once
// A stand-in match for playing one map on its own (maz --level FILE, tests): the exit finishes it
// and the same map starts again after a short pause; after a death the level is built afresh.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "maze/MazeMatch.hpp"

#include <string>

namespace maz {

class MAZGameComponent;
class Routine;

class SandboxMatchComponent : public Component {
    MAZ_COMPONENT(SandboxMatchComponent, Component)
public:
    Ref<MAZGameComponent> host;
    std::string levelPath;
    float restartDelay = 2.5f; // after a win
    float reviveDelay = 1.2f;  // after a death

    int goalProgress() const { return _goal; }
    int turnsUsed() const { return _turns; }
    int matchesWon() const { return _won; }
    bool cancelled() const { return _cancelled; }

    // Starts a match of levelPath.
    void StartMatch();
    // The MazeMatch that reports to this component (install it with SetMazeMatchOverride).
    std::shared_ptr<MazeMatch> Link();

    void IncrementGoal(int goalId, int amount);
    void UseTurns(int turns);
    void CancelMatch();

    void Update() override;

private:
    Routine RestartLater(float delay, bool fresh);
    int _goal = 0;
    int _turns = 0;
    int _won = 0;
    bool _cancelled = false;
    bool _restarting = false;
};

} // namespace maz
