#pragma once
// One attempt at a world-map level: goals to fill, a budget of turns, videos that buy turns, and
// rewards paid when every goal is met. Not saved.
#include <vector>

namespace maz {

struct MatchGoal {
    MatchGoal(int id, int collected, int required)
        : goalId(id), numCollected(collected), numRequired(required) {}
    bool IsFinished() const { return numCollected >= numRequired; }

    int goalId;
    int numCollected;
    int numRequired;
};

struct MatchReward {
    MatchReward(int id, int value) : rewardId(id), amount(value) {}
    int rewardId; // a currency id
    int amount;
};

struct MatchData {
    MatchData(int level, int turns, int videos, std::vector<MatchGoal> matchGoals,
              std::vector<MatchReward> matchRewards)
        : levelId(level), maxTurns(turns), maxVideos(videos), numTurmsAvailable(turns),
          goals(std::move(matchGoals)), rewards(std::move(matchRewards)) {}

    int levelId;
    int maxTurns;
    int maxVideos;
    int numTurmsAvailable; // turns left
    int numVideosViewed = 0;
    int numTurnsPerVideo = 5;
    std::vector<MatchGoal> goals;
    std::vector<MatchReward> rewards;
};

} // namespace maz
