/*
 * Checks how a match turns moves, goals, videos and rewards into events, payments and map
 * progress. The fixture wires real currency, world map and match services to one set of buses, and
 * a log turns the events it listens for into short lines such as "goal-updated1". A test starts a
 * match, drives the service directly, then compares the logged lines in order and looks at the
 * balances and level records. The log has to be emptied between phases, because lines pile up
 * until a test clears them.
 */
#include <gtest/gtest.h>

#include "framework/currency/CurrencyService.hpp"
#include "framework/messaging/MatchMessages.hpp"
#include "framework/messaging/MessageBuses.hpp"
#include "framework/messaging/WorldMapMessages.hpp"
#include "framework/support/EventLog.hpp"
#include "game/services/MatchService.hpp"
#include "game/services/WorldMapService.hpp"

namespace maz {
namespace {

class MatchServiceTest : public ::testing::Test {
protected:
    MatchServiceTest() {
        // The two helpers build formatters for different event types: this one appends the goal
        // id, the next one the level number, so goal 1 being updated logs "goal-updated1".
        auto id = [](const char* name) {
            return [name](const auto& e) { return std::string(name) + std::to_string(e.goalId); };
        };
        auto level = [](const char* name) {
            return [name](const auto& e) { return std::string(name) + std::to_string(e.level); };
        };
        log.Listen<MatchStartedEvent>(level("started"));
        log.Listen<MatchGoalUpdatedEvent>(id("goal-updated"));
        log.Listen<MatchGoalFinishedEvent>(id("goal-finished"));
        // The event itself is ignored here; the number comes from the service at the moment of
        // delivery. "turns0" therefore also proves that the count was already lowered when the
        // event arrived.
        log.Listen<MatchTurnsChangedEvent>(
            [this](const auto&) { return "turns" + std::to_string(service.NumAvailableTurns()); });
        log.Listen<MatchVideosChangedEvent>("videos");
        log.Listen<MatchFinishedEvent>(level("finished"));
        log.Listen<MatchOverEvent>(level("over"));
        log.Listen<MatchRewardCollectedEvent>("reward-collected");
        log.Listen<WorldMapLevelUnlockedEvent>([](const auto& e) {
            return "level-unlocked" + std::to_string(e.level) + "*" + std::to_string(e.stars);
        });
        // Level 1 is the only level on this map, with a single goal. It is the level that the
        // Start helper plays.
        WorldMapLevelDefinition level1;
        level1.level = 1;
        level1.goals.push_back({1, 1});
        map.sectors.push_back({"", {level1}, {}});
        // Counts teardown calls, so a test can tell an ended match from one that merely finished
        // its goals.
        service.SetMatchTeardown([this] { ++teardowns; });
    }

    // Starts a match on level 1 and drops the events of the start, so tests see only what their
    // own calls cause. Calling it again while a match runs replaces that match.
    void Start(int maxTurns, int maxVideos, std::vector<MatchGoal> goals,
               std::vector<MatchReward> rewards = {}) {
        service.StartMatch(MatchData(1, maxTurns, maxVideos, std::move(goals), std::move(rewards)));
        log.lines.clear();
    }

    // Members are built in this order and destroyed in reverse. The services need the buses,
    // collections and services above them, and the log's turns formatter reads the match service,
    // so keep each one below what it uses.
    MessageBuses buses;
    // Coins start at 100 and health at 5; the expected balances below are these amounts plus the
    // rewards.
    CurrencyDefinitionCollection currencies{{{1, "coins", 100, -1, ""}, {2, "health", 5, -1, ""}}};
    CurrencyQuantityCollection balances;
    CurrencyService currency{currencies, balances, buses.commandBus, buses.eventBus};
    WorldMapDefinition map;
    WorldMapLevelCollection levels;
    WorldMapService worldMap{buses.eventBus, map, levels, currency};
    MatchService service{buses.commandBus, buses.eventBus, worldMap, currency};
    test::EventLog log{buses.eventDispatcher};
    int teardowns = 0;
};

TEST_F(MatchServiceTest, WithNoMatchEverythingAnswersEmpty) {
    EXPECT_FALSE(service.IsMatchRunning());
    EXPECT_EQ(service.Level(), 0);
    EXPECT_EQ(service.NumAvailableTurns(), 0);
    EXPECT_FALSE(service.HasAvailableVideos());
    EXPECT_FALSE(service.AreAllGoalsFinished());
    EXPECT_EQ(service.Progress(), 0.0f);
    EXPECT_EQ(service.GetGoals(), nullptr);
    // Without a match these calls must be harmless: no event is logged and the coins stay at their
    // starting 100.
    service.UseTurns(1);
    service.IncrementGoal(1, 1);
    service.CollectVideoTurns();
    service.CollectReward();
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(currency.GetAmount(1), 100);
}

TEST_F(MatchServiceTest, TheLastTurnOnTheWinningMoveFinishesTheMatch) {
    // Calls the service directly instead of Start, which would clear the "started1" line checked
    // next.
    service.StartMatch(MatchData(1, 1, 0, {MatchGoal(1, 0, 1)}, {}));
    EXPECT_EQ(log.lines, std::vector<std::string>{"started1"});
    log.lines.clear();
    // The goal must be counted before the turn is spent. The outcome is decided when the turns
    // reach zero, so the other order would find the goal still open and report the match as over.
    service.IncrementGoal(1, 1);
    service.UseTurns(1);
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"goal-updated1", "goal-finished1", "turns0", "finished1"}));
    EXPECT_TRUE(service.IsMatchRunning()); // finishing is news, not an end

    log.lines.clear();
    service.UseTurns(1); // no turns left: no turns event, finished again
    EXPECT_EQ(log.lines, std::vector<std::string>{"finished1"});
}

TEST_F(MatchServiceTest, RunningOutOfTurnsWithAGoalOpenIsOver) {
    // The goal needs two and gets one, so it is updated but not finished when the single turn runs
    // out.
    Start(1, 0, {MatchGoal(1, 0, 2)});
    service.IncrementGoal(1, 1);
    service.UseTurns(1);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"goal-updated1", "turns0", "over1"}));
}

TEST_F(MatchServiceTest, GoalsStopAtTheirRequiredCountAndProgressSumsThem) {
    Start(5, 0, {MatchGoal(1, 0, 3), MatchGoal(2, 1, 4), MatchGoal(3, 1, 2)});
    // Ten is cut to the three required, so the surplus neither shows in the goal nor inflates the
    // progress.
    service.IncrementGoal(1, 10);
    EXPECT_EQ(service.FindGoal(1)->numCollected, 3);
    service.IncrementGoal(1, 1); // already finished: no events
    EXPECT_EQ(log.lines, (std::vector<std::string>{"goal-updated1", "goal-finished1"}));
    // Collected counts are summed before dividing: (3 + 1 + 1) / (3 + 4 + 2) = 5/9. Averaging the
    // three goals' own fractions would give about 0.58 instead.
    EXPECT_FLOAT_EQ(service.Progress(), 5.0f / 9.0f);

    // The new match brings its own goals, so progress is (1 + 1) / (4 + 2) and nothing of the
    // previous goals remains.
    Start(5, 0, {MatchGoal(1, 1, 4), MatchGoal(2, 1, 2)});
    EXPECT_FLOAT_EQ(service.Progress(), 2.0f / 6.0f);
}

TEST_F(MatchServiceTest, EachVideoBuysFiveTurnsUpToTheLimit) {
    // Starting with no turns makes the videos the only source: 0 + 5 + 5 = 10. The third call
    // exceeds the limit of two and changes nothing.
    Start(0, 2, {MatchGoal(1, 0, 1)});
    service.CollectVideoTurns();
    service.CollectVideoTurns();
    service.CollectVideoTurns();
    EXPECT_EQ(service.NumAvailableTurns(), 10);
    EXPECT_EQ(service.NumAvailableVideos(), 0);
    // Each accepted video reports the video count first and the turns second; the refused third
    // call adds no line.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"videos", "turns5", "videos", "turns10"}));
}

TEST_F(MatchServiceTest, RewardsArePaidOnlyWhenEveryGoalIsDone) {
    // The goal is still open, so neither way of collecting may pay, log an event or end the match.
    Start(3, 0, {MatchGoal(1, 0, 1)}, {MatchReward(1, 50)});
    service.CollectReward();
    service.CollectRewardDouble();
    EXPECT_TRUE(log.lines.empty());
    EXPECT_TRUE(service.IsMatchRunning());
    EXPECT_EQ(teardowns, 0);
}

TEST_F(MatchServiceTest, CollectingPaysRecordsThreeStarsAndEndsTheMatch) {
    Start(3, 0, {MatchGoal(1, 0, 1)}, {MatchReward(1, 50)});
    service.IncrementGoal(1, 1);
    service.UseTurns(1);
    // Drops the goal and turn lines, leaving just what collecting produces.
    log.lines.clear();
    service.CollectReward();
    // Two of the three turns are left here, yet three stars are recorded: the plain reward does
    // not look at the remaining turns. The collection is announced before the level.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"reward-collected", "level-unlocked1*3"}));
    EXPECT_EQ(currency.GetAmount(1), 150);
    EXPECT_FALSE(service.IsMatchRunning());
    EXPECT_EQ(teardowns, 1);
}

TEST_F(MatchServiceTest, TheDoubledRewardRecordsTheTurnsLeftAsStars) {
    // Six turns less the one used leaves five, a star count that cannot be mistaken for the fixed
    // three of the plain reward.
    Start(6, 0, {MatchGoal(1, 0, 1)}, {MatchReward(1, 50), MatchReward(2, 1)});
    service.IncrementGoal(1, 1);
    service.UseTurns(1);
    const auto doubled = service.GetRewardsDoubled();
    ASSERT_EQ(doubled.size(), 2u);
    EXPECT_EQ(doubled[0].amount, 100);
    EXPECT_EQ(service.GetRewards()[0].amount, 50); // the match's own list is untouched
    service.CollectRewardDouble();
    // Doubling applies to each reward: 100 + 2 * 50 = 200 coins and 5 + 2 * 1 = 7 health.
    EXPECT_EQ(currency.GetAmount(1), 200);
    EXPECT_EQ(currency.GetAmount(2), 7);
    EXPECT_EQ(levels.FindByLevel(1)->stars, 5);
    EXPECT_FALSE(service.IsMatchRunning());
}

TEST_F(MatchServiceTest, CancelEndsTheMatchWithoutPayingAndANewStartReplacesIt) {
    Start(3, 1, {MatchGoal(1, 0, 1)}, {MatchReward(1, 50)});
    // Level 7 is not on the map, and the start still replaces the running match with it.
    service.StartMatch(MatchData(7, 9, 0, {}, {}));
    EXPECT_EQ(service.Level(), 7);
    EXPECT_EQ(service.MaxTurns(), 9);
    service.CancelMatch();
    EXPECT_FALSE(service.IsMatchRunning());
    // One teardown in total, although two matches were started and one was cancelled.
    EXPECT_EQ(teardowns, 1);
    EXPECT_EQ(currency.GetAmount(1), 100);
    // A cancelled match leaves no level record, so it cannot count as completed.
    EXPECT_EQ(levels.Size(), 0u);
}

} // namespace
} // namespace maz
