#pragma once
#include "framework/messaging/AbstractMessage.hpp"

namespace maz {

struct MatchStartedEvent : AbstractEvent {
    explicit MatchStartedEvent(int levelNumber) : level(levelNumber) {}
    const int level;
};

// A goal's count rose.
struct MatchGoalUpdatedEvent : AbstractEvent {
    explicit MatchGoalUpdatedEvent(int id) : goalId(id) {}
    const int goalId;
};

// A goal reached its required count.
struct MatchGoalFinishedEvent : AbstractEvent {
    explicit MatchGoalFinishedEvent(int id) : goalId(id) {}
    const int goalId;
};

struct MatchTurnsChangedEvent : AbstractEvent {};
struct MatchVideosChangedEvent : AbstractEvent {};

// Turns were used and every goal is finished.
struct MatchFinishedEvent : AbstractEvent {
    explicit MatchFinishedEvent(int levelNumber) : level(levelNumber) {}
    const int level;
};

// Turns were used, none are left, and a goal is unfinished.
struct MatchOverEvent : AbstractEvent {
    explicit MatchOverEvent(int levelNumber) : level(levelNumber) {}
    const int level;
};

struct MatchRewardCollectedEvent : AbstractEvent {};

} // namespace maz
