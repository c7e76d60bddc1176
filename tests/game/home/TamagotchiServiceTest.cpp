/*
 * Checks feeding a companion and the way its mood sinks over time. Feeding goes through the real
 * inventory, so the tests can see the fruit leave it as well as the mood rise. Update lowers the
 * mood by the clock, which the tests set by hand.
 */
#include <gtest/gtest.h>

#include "engine/platform/Clock.hpp"
#include "framework/currency/CurrencyService.hpp"
#include "framework/inventory/InventoryService.hpp"
#include "framework/messaging/MessageBuses.hpp"
#include "framework/support/EventLog.hpp"
#include "game/home/TamagotchiMessages.hpp"
#include "game/home/TamagotchiService.hpp"

namespace maz {
namespace {

constexpr int T0 = 1700000000;

class TamagotchiServiceTest : public ::testing::Test {
protected:
    TamagotchiServiceTest() {
        Clock::SetUtc(T0);
        // The one companion with a definition. A meal raises its mood by 0.25, and id 5 stays
        // undefined for the test that needs it.
        TamagotchiDefinition pip;
        pip.tamagotchiId = 1;
        pip.feedEffect = 0.25f;
        definitions.tamagotchis.push_back(pip);
        log.Listen<TamagotchiChangedEvent>(
            [](const auto& e) { return "changed" + std::to_string(e.tamagotchiId); });
    }
    ~TamagotchiServiceTest() override { Clock::UseSystemClock(); }

    // Adds to what is already held and does not replace it, then empties the log so that later
    // checks see what came afterwards.
    void Stock(int lemons, int apples, int oranges) {
        inventory.AddItem(1, lemons);
        inventory.AddItem(2, apples);
        inventory.AddItem(3, oranges);
        log.lines.clear();
    }

    MessageBuses buses;
    CurrencyDefinitionCollection currencies;
    CurrencyQuantityCollection balances;
    // The services keep to this order because each is built from members above it; the companion
    // service needs both the currency and the inventory service.
    CurrencyService currency{currencies, balances, buses.commandBus, buses.eventBus};
    ItemDefinitionCollection items = ItemDefinitionCollection::Defaults();
    ItemQuantityCollection counts;
    InventoryService inventory{buses.commandBus, buses.eventBus, items, counts};
    TamagotchiDefinitionCollection definitions;
    TamagotchiCollection companions;
    TamagotchiService service{buses.commandBus, buses.eventBus, currency, inventory, definitions, companions};
    test::EventLog log{buses.eventDispatcher};
};

TEST_F(TamagotchiServiceTest, FeedingPaysTwentyOfEachFruitAndRaisesTheMood) {
    Stock(25, 20, 20);
    EXPECT_TRUE(service.CanFeedTamagotchi(1));
    buses.commandBus.Dispatch(FeedTamagotchiCommand(1));
    // 25 lemons less the price of 20.
    EXPECT_EQ(inventory.GetAmount(1), 5);
    EXPECT_EQ(inventory.GetAmount(2), 0);
    EXPECT_EQ(inventory.GetAmount(3), 0);
    EXPECT_FLOAT_EQ(companions.FindById(1)->mood, 0.25f);
    EXPECT_EQ(companions.FindById(1)->timeLastFeed, T0);
    EXPECT_EQ(log.lines, std::vector<std::string>{"changed1"});
    // Five lemons and no other fruit cannot pay for a second meal.
    EXPECT_FALSE(service.CanFeedTamagotchi(1));
}

TEST_F(TamagotchiServiceTest, FeedingThatCannotBePaidOrHasNoDefinitionChangesNothing) {
    // One apple short. Payment is all or nothing, so the lemons and oranges must not be taken
    // either.
    Stock(20, 19, 20);
    service.FeedTamagotchi(1);
    // The extra apple brings each fruit to 20. The meal could now be paid for, so the missing
    // definition is what stops it.
    Stock(0, 1, 0);
    service.FeedTamagotchi(5); // no such companion
    EXPECT_EQ(inventory.GetAmount(2), 20);
    EXPECT_FLOAT_EQ(companions.FindById(1)->mood, 0.0f);
    EXPECT_EQ(companions.FindById(5), nullptr);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(TamagotchiServiceTest, MoodSinksByOneWhenMoreThanASecondHasPassed) {
    // The collection starts empty, so the companion has to exist before Update can lower its mood.
    service.GetOrCreate(1);
    service.Update(); // never updated before: loses 1 at once
    EXPECT_FLOAT_EQ(companions.FindById(1)->mood, -1.0f);
    // Exactly one second is not more than one, so nothing is lost.
    Clock::SetUtc(T0 + 1);
    service.Update();
    EXPECT_FLOAT_EQ(companions.FindById(1)->mood, -1.0f);
    // Two seconds after the last loss. The update at T0 + 1 took nothing and must not have
    // restarted the count, or just one second would have passed here.
    Clock::SetUtc(T0 + 2);
    service.Update();
    EXPECT_FLOAT_EQ(companions.FindById(1)->mood, -2.0f); // no lower limit
    // Two losses give two events; the update in between sends none.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"changed1", "changed1"}));
}

} // namespace
} // namespace maz
