#pragma once
// Holds the running match (at most one) and is the only place its counters change. It pays the
// rewards into the currency service and records the completed level with the world map.
//
// Life of a match: StartMatch; IncrementGoal and UseTurns while it runs (UseTurns sends
// MatchFinishedEvent when every goal is done, else MatchOverEvent once no turns are left);
// CollectVideoTurns after a video; it ends with CollectReward, CollectRewardDouble, CancelMatch
// or FinishMatch.
#include <functional>
#include <optional>
#include <vector>

#include "framework/messaging/CommandBus.hpp"
#include "framework/messaging/EventBus.hpp"
#include "game/services/MatchData.hpp"

namespace maz {

class CurrencyService;
class WorldMapService;

class MatchService {
public:
    MatchService(CommandBus& commandBus, EventBus& eventBus, WorldMapService& worldMapService,
                 CurrencyService& currencyService);
    MatchService(const MatchService&) = delete;
    MatchService& operator=(const MatchService&) = delete;

    // With no running match these answer 0, false or empty.
    int Level() const { return _matchData ? _matchData->levelId : 0; }
    bool IsMatchRunning() const { return _matchData.has_value(); }
    int MaxTurns() const { return _matchData ? _matchData->maxTurns : 0; }
    bool HasAvailableTurns() const { return NumAvailableTurns() > 0; }
    int NumAvailableTurns() const { return _matchData ? _matchData->numTurmsAvailable : 0; }
    int MaxVideos() const { return _matchData ? _matchData->maxVideos : 0; }
    int NumAvailableVideos() const;
    bool HasAvailableVideos() const { return NumAvailableVideos() > 0; }
    // Collected over required, summed over all goals, clamped to 0..1.
    float Progress() const;
    bool AreAllGoalsFinished() const;

    // Replaces any running match.
    void StartMatch(MatchData matchData);
    const std::vector<MatchGoal>* GetGoals() const;
    const MatchGoal* FindGoal(int goalId) const;
    void IncrementGoal(int goalId, int amount);
    void UseTurns(int numTurns = 1);
    void CollectVideoTurns();
    std::vector<MatchReward> GetRewards() const;
    std::vector<MatchReward> GetRewardsDoubled() const;
    // Pays the rewards and records the level with 3 stars; only when every goal is done.
    void CollectReward();
    // Pays twice the rewards and records the level with the turns left over as stars.
    void CollectRewardDouble();
    void CancelMatch();
    void FinishMatch();

    // What ending a match does to the scene (the maze side tears its level down). Set by the
    // scene side; none by default.
    void SetMatchTeardown(std::function<void()> teardown) { _matchTeardown = std::move(teardown); }

private:
    void Collect(const std::vector<MatchReward>& rewards, int stars);
    MatchGoal* FindGoalMutable(int goalId);

    [[maybe_unused]] CommandBus& _commandBus;
    EventBus& _eventBus;
    WorldMapService& _worldMapService;
    CurrencyService& _currencyService;
    std::optional<MatchData> _matchData;
    std::function<void()> _matchTeardown;
};

} // namespace maz
