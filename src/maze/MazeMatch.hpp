#pragma once
// The running match as the maze sees it: reaching the exit completes goal 1 and uses a turn; a
// level that cannot be played cancels the match (and, in the game, goes back to the world map); a
// death asks the player what next.
// By default these go to the GameManager's match service; tests and the sandbox put their own in
// its place.
#include <memory>
#include <string>

namespace maz {

class MazeMatch {
public:
    virtual ~MazeMatch() = default;
    virtual void IncrementGoal(int goalId, int amount) = 0;
    virtual void UseTurns(int turns) = 0;
    virtual void CancelMatch() = 0;
    // The hero died and the level is torn down: in the game, the death popup offers to try again
    // (a RetryLevelCommand) or to give up.
    virtual void PlayerDied() {}
    // The level cannot be played: in the game, a notice says why (the match is cancelled after).
    virtual void LevelRefused(const std::string& /*why*/) {}
};

// The match to report to: the override when one is set, else the GameManager's match service,
// else nullptr (nothing to report to).
MazeMatch* CurrentMazeMatch();
void SetMazeMatchOverride(std::shared_ptr<MazeMatch> match); // nullptr: back to the match service

} // namespace maz
