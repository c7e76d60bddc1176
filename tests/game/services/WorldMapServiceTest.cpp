/*
 * Checks the order in which map levels open, how completions and stars are recorded, and what an
 * attempt costs. The fixture puts a real map service and currency service on shared buses, over a
 * five-level map in two sectors. Tests complete levels through UnlockLevel, then ask which levels
 * are open and read the stored records, the health balance and the logged events.
 */
#include <gtest/gtest.h>

#include "framework/currency/CurrencyId.hpp"
#include "framework/currency/CurrencyService.hpp"
#include "framework/messaging/MessageBuses.hpp"
#include "framework/messaging/WorldMapMessages.hpp"
#include "framework/support/EventLog.hpp"
#include "game/services/WorldMapService.hpp"

namespace maz {
namespace {

constexpr int Health = static_cast<int>(CurrencyId::Health);

// Levels 1-3 with one goal each in two sectors, level 4 without goals, level 5 after it.
WorldMapDefinition Map() {
    // The goal is optional because a level without goals is a case of its own: level 4 is built
    // that way to block the path to level 5.
    auto level = [](int n, bool withGoal) {
        WorldMapLevelDefinition d;
        d.level = n;
        if (withGoal) d.goals.push_back({1, 1});
        return d;
    };
    WorldMapDefinition map;
    map.sectors.resize(2);
    map.sectors[0].levels = {level(1, true), level(2, true)};
    map.sectors[1].levels = {level(3, true), level(4, false), level(5, true)};
    return map;
}

class WorldMapServiceTest : public ::testing::Test {
protected:
    WorldMapServiceTest() {
        log.Listen<WorldMapLevelUnlockedEvent>([](const auto& e) {
            return "unlocked(" + std::to_string(e.level) + "," + std::to_string(e.stars) + ")";
        });
    }

    MessageBuses buses;
    // Health starts at 5, which the attempt costs below are counted from.
    CurrencyDefinitionCollection currencies{{{1, "coins", 100, -1, ""}, {Health, "health", 5, -1, ""}}};
    CurrencyQuantityCollection balances;
    CurrencyService currency{currencies, balances, buses.commandBus, buses.eventBus};
    // The map is filled before the service below is constructed with it, so keep this order.
    WorldMapDefinition map = Map();
    WorldMapLevelCollection levels;
    WorldMapService service{buses.eventBus, map, levels, currency};
    test::EventLog log{buses.eventDispatcher};
};

TEST_F(WorldMapServiceTest, LevelsOpenOneByOneAsThePreviousIsCompleted) {
    EXPECT_TRUE(service.IsLevelUnlocked(1));
    EXPECT_FALSE(service.IsLevelUnlocked(2));
    EXPECT_FALSE(service.IsLevelUnlocked(99)); // not on the map
    // Despite its name, this records level 1 as completed with three stars. Level 2 then counts as
    // unlocked without a record of its own, which is why the collection holds one entry.
    service.UnlockLevel(1, 3);
    EXPECT_TRUE(service.IsLevelUnlocked(2));
    EXPECT_EQ(levels.Size(), 1u);
    EXPECT_EQ(log.lines, std::vector<std::string>{"unlocked(1,3)"});
    ASSERT_NE(service.GetLevelDefinition(3), nullptr); // found in the second sector
    EXPECT_EQ(service.GetLevelDefinition(3)->level, 3);
}

TEST_F(WorldMapServiceTest, StarsOnlyRiseAndOnlyTheFirstCompletionIsAnnounced) {
    service.UnlockLevel(1, 3);
    // A worse result is ignored: the stars stay at 3 after a 0 and rise to 5 with the better
    // result that follows.
    service.UnlockLevel(1, 0);
    EXPECT_EQ(levels.FindByLevel(1)->stars, 3);
    service.UnlockLevel(1, 5);
    EXPECT_EQ(levels.FindByLevel(1)->stars, 5);
    // Three completions, one line: improving the stars is stored silently.
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(WorldMapServiceTest, ALevelWithoutGoalsStaysLockedAndSoDoesTheNext) {
    // Completing levels 1 to 3 removes every other reason for level 4 to be locked, leaving its
    // missing goals. Level 5 stays shut because level 4 was not completed.
    for (int n = 1; n <= 3; ++n)
        service.UnlockLevel(n, 3);
    EXPECT_FALSE(service.IsLevelUnlocked(4));
    EXPECT_FALSE(service.CanPlayMatch(4));
    EXPECT_FALSE(service.IsLevelUnlocked(5));
}

TEST_F(WorldMapServiceTest, EachAttemptCostsALifeAndAVideoGivesFive) {
    service.PlayMatch(1);
    EXPECT_EQ(currency.GetAmount(Health), 4);
    service.PlayMatch(2); // locked: free of charge, nothing happens
    EXPECT_EQ(currency.GetAmount(Health), 4);

    // Uses up the remaining four lives. Level 1 is still unlocked, so the refusal comes from the
    // empty balance, and the attempt must not push it below zero.
    currency.DebitCurrency(Health, 4);
    EXPECT_FALSE(service.CanPlayMatch(1));
    service.PlayMatch(1);
    EXPECT_EQ(currency.GetAmount(Health), 0);
    // The video brings 0 up to 5 and the next attempt takes one, leaving 4.
    service.CollectVideoTurns();
    service.PlayMatch(1);
    EXPECT_EQ(currency.GetAmount(Health), 4);
}

} // namespace
} // namespace maz
