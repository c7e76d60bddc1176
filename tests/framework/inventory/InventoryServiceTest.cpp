/*
 * Checks an inventory service through direct calls and commands, comparing counts and the ordered
 * event lines after the changes. The fixture joins the service and the log through shared buses
 * and starts with an empty count collection. Reads leave that collection alone, an add creates the
 * entry from zero, and a removal may push a count below zero.
 */
#include <gtest/gtest.h>

#include "framework/currency/CurrencyId.hpp"
#include "framework/inventory/InventoryMessages.hpp"
#include "framework/inventory/InventoryService.hpp"
#include "framework/messaging/MessageBuses.hpp"
#include "framework/support/EventLog.hpp"

namespace maz {
namespace {

constexpr int Lemon = static_cast<int>(ResourceId::Lemon);
constexpr int Orange = static_cast<int>(ResourceId::Orange);
// The definitions below use ids 1 to 3, so 9 is an item nobody has defined.
constexpr int Undefined = 9;

std::string Pair(const char* name, int id, int amount) {
    return std::string(name) + "(" + std::to_string(id) + "," + std::to_string(amount) + ")";
}

class InventoryServiceTest : public ::testing::Test {
protected:
    InventoryServiceTest() {
        log.Listen<InventoryItemAddedEvent>([](const auto& e) { return Pair("added", e.itemId, e.amount); });
        log.Listen<InventoryItemRemovedEvent>(
            [](const auto& e) { return Pair("removed", e.itemId, e.amount); });
        log.Listen<InventoryItemChangedEvent>(
            [](const auto& e) { return Pair("changed", e.itemId, e.amount); });
    }

    MessageBuses buses;
    // A default amount that the service must not apply.
    ItemDefinitionCollection definitions{{{1, "lemon", 50, ""}, {2, "apple", 0, ""}, {3, "orange", 0, ""}}};
    ItemQuantityCollection counts;
    // The service takes the members above it, which therefore have to be declared first.
    InventoryService service{buses.commandBus, buses.eventBus, definitions, counts};
    test::EventLog log{buses.eventDispatcher};
};

TEST_F(InventoryServiceTest, ReadingNeverCreatesAndTheFirstAddStartsAtZero) {
    EXPECT_EQ(service.GetAmount(Orange), 0);
    // A defined item without an entry counts as 0, and 0 covers a need of 0.
    EXPECT_TRUE(service.HasAmount(Orange, 0));
    EXPECT_EQ(counts.Size(), 0u);
    service.AddItem(Orange, 3);
    EXPECT_EQ(service.GetAmount(Orange), 3);
    // The first number is the item id. The added event then carries the amount and the changed
    // event the new count; both are 3 because the count began at zero.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"added(3,3)", "changed(3,3)"}));
}

TEST_F(InventoryServiceTest, RemovingHasNoFloor) {
    buses.commandBus.Dispatch(AddItemCommand(Lemon, 1));
    buses.commandBus.Dispatch(RemoveItemCommand(Lemon, 2));
    EXPECT_EQ(service.GetAmount(Lemon), -1); // callers test HasAmount first
    // A count of -1 does not even cover a need of 0.
    EXPECT_FALSE(service.HasAmount(ItemQuantity(Lemon, 0)));
    EXPECT_EQ(log.lines.back(), "changed(1,-1)");
}

TEST_F(InventoryServiceTest, AnUndefinedItemIsIgnored) {
    service.AddItem(Undefined, 4);
    service.RemoveItem(ItemQuantity(Undefined, 1));
    EXPECT_EQ(service.GetAmount(Undefined), 0);
    // The answer differs from that for a defined item with no entry, where a need of 0 is met.
    EXPECT_FALSE(service.HasAmount(Undefined, 0));
    EXPECT_EQ(counts.Size(), 0u);
    EXPECT_TRUE(log.lines.empty());
}

} // namespace
} // namespace maz
