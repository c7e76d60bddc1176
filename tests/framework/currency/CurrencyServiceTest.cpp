/*
 * Drives a currency service through direct calls, commands and queries, and checks the balances
 * together with the events it sends. The fixture puts the service and an event log on the same
 * buses. The log turns each event into a line such as credited(1,450), so one list comparison
 * covers kind, values and order. Balances start empty, and an entry comes into being when the
 * service first needs it. The last test uses the quantity collection on its own.
 */
#include "framework/messaging/Subscription.hpp"
#include <gtest/gtest.h>

#include "framework/currency/CurrencyQuantity.hpp"

#include "framework/currency/CurrencyId.hpp"
#include "framework/currency/CurrencyMessages.hpp"
#include "framework/currency/CurrencyService.hpp"
#include "framework/messaging/MessageBuses.hpp"
#include "framework/support/EventLog.hpp"

namespace maz {
namespace {

constexpr int Coins = static_cast<int>(CurrencyId::Coins);
constexpr int Health = static_cast<int>(CurrencyId::Health);
// The fixture defines only ids 1 and 2, so 7 stands for a currency without a definition.
constexpr int Undefined = 7;

std::string Pair(const char* name, int id, int amount) {
    return std::string(name) + "(" + std::to_string(id) + "," + std::to_string(amount) + ")";
}

class CurrencyServiceTest : public ::testing::Test {
protected:
    Subscriptions subs;
    CurrencyServiceTest() {
        // The constructor body runs after all members are built, so log can be used here although
        // it is declared further down.
        log.Listen<CurrencyCreditedEvent>(
            [](const auto& e) { return Pair("credited", e.currencyId, e.amount); });
        log.Listen<CurrencyDebitedEvent>(
            [](const auto& e) { return Pair("debited", e.currencyId, e.amount); });
        log.Listen<CurrencyChangedEvent>(
            [](const auto& e) { return Pair("changed", e.currencyId, e.amount); });
    }

    MessageBuses buses;
    // The third value is the starting amount, 100 for Coins and 5 for Health. The fourth is the
    // maximum, which crediting does not enforce.
    CurrencyDefinitionCollection definitions{{{Coins, "coins", 100, 500, ""}, {Health, "health", 5, -1, ""}}};
    CurrencyQuantityCollection balances;
    // Members are built in declaration order, so the buses, definitions and balances have to stay
    // above the service that takes them.
    CurrencyService service{definitions, balances, buses.commandBus, buses.eventBus};
    test::EventLog log{buses.eventDispatcher};
};

TEST_F(CurrencyServiceTest, FirstTouchCreatesTheEntryAtItsDefault) {
    EXPECT_EQ(balances.Size(), 0u);
    // Even a read stores the entry: the collection is empty before this call and holds Health with
    // 5 after it.
    EXPECT_EQ(service.GetAmount(Health), 5);
    ASSERT_NE(balances.FindById(Health), nullptr);
    EXPECT_EQ(balances.FindById(Health)->amount, 5);
    // The test is inclusive: a balance of 100 covers 0 and 100 but not 101.
    EXPECT_TRUE(service.HasCurrency(Coins, 0));
    EXPECT_TRUE(service.HasCurrency(Coins, 100));
    EXPECT_FALSE(service.HasCurrency(Coins, 101));
    // Creating an entry at its default is not announced as a credit or a change.
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(CurrencyServiceTest, CreditHasNoUpperLimitAndReportsCreditedThenChanged) {
    service.CreditCurrency(Coins, 450); // maxAmount 500 is not applied
    EXPECT_EQ(service.GetAmount(Coins), 550);
    // The credited event carries the amount added, 450, and the changed event the new balance, 100
    // + 450 = 550.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"credited(1,450)", "changed(1,550)"}));
}

TEST_F(CurrencyServiceTest, DebitFloorsAtZeroAndReportsTheRequestedAmount) {
    balances.Add(CurrencyQuantity(Health, 3)); // a saved balance is used as it is
    service.DebitCurrency(Health, 10);
    EXPECT_EQ(service.GetAmount(Health), 0);
    // Only 3 could be taken, yet the debited event says 10. A listener that needs the real balance
    // has to read the changed event.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"debited(2,10)", "changed(2,0)"}));
}

TEST_F(CurrencyServiceTest, CreditsAndDebitsSaturateInsteadOfOverflowing) {
    balances.Add(CurrencyQuantity(Coins, 2147483647));
    service.CreditCurrency(Coins, 5);
    EXPECT_EQ(service.GetAmount(Coins), 2147483647);
    service.CreditCurrency(Coins, 2147483647);
    EXPECT_EQ(service.GetAmount(Coins), 2147483647);
    // INT_MIN is written as a subtraction because 2147483648 does not fit in an int. Negating
    // INT_MIN would overflow too, so a debit cannot simply be turned into a credit of the opposite
    // sign.
    service.DebitCurrency(Coins, -2147483647 - 1); // a debit of INT_MIN is no credit past the top
    EXPECT_EQ(service.GetAmount(Coins), 2147483647);
    service.DebitCurrency(Coins, 2147483647);
    EXPECT_EQ(service.GetAmount(Coins), 0);
    // The floor of zero also holds for a credit with a negative amount.
    service.CreditCurrency(Coins, -2147483647 - 1);
    EXPECT_EQ(service.GetAmount(Coins), 0);
}

TEST_F(CurrencyServiceTest, CommandsOnTheBusActLikeTheDirectCalls) {
    buses.commandBus.Dispatch(CreditCurrencyCommand(Coins, 5));
    buses.commandBus.Dispatch(DebitCurrencyCommand(Coins, 2));
    EXPECT_EQ(service.GetAmount(Coins), 103);
    // Each command yields a specific event and a changed event, so two commands give four lines.
    // The balance is 100 + 5 - 2 = 103.
    EXPECT_EQ(log.lines.size(), 4u);
}

TEST_F(CurrencyServiceTest, AnUndefinedCurrencyIsIgnored) {
    service.CreditCurrency(Undefined, 5);
    service.DebitCurrency(Undefined, 5);
    buses.commandBus.Dispatch(CreditCurrencyCommand(Undefined, 5));
    EXPECT_EQ(service.GetAmount(Undefined), 0);
    // Without a definition even an amount of 0 is not held, unlike for a defined currency.
    EXPECT_FALSE(service.HasCurrency(Undefined, 0));
    EXPECT_EQ(service.GetOrCreate(Undefined), nullptr);
    EXPECT_EQ(balances.Size(), 0u);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(CurrencyServiceTest, QueryHandlersAnswerWhenSubscribed) {
    // The query handlers are subscribed here by the test, whereas the command tests rely on the
    // service alone.
    subs += buses.queryDispatcher.Subscribe<HasCurrencyQuery>(&service, &CurrencyService::HasCurrencyHandler);
    subs += buses.queryDispatcher.Subscribe<ListCurrenciesQuery>(
        &service, &CurrencyService::ListCurrenciesQueryHandler);
    auto has = buses.queryBus.Query<BooleanResult>(HasCurrencyQuery(Coins, 100));
    ASSERT_NE(has, nullptr);
    EXPECT_TRUE(*has == true);
    auto list = buses.queryBus.Query<ListCurrenciesResult>(ListCurrenciesQuery());
    ASSERT_NE(list, nullptr);
    // Comparing addresses shows that the result exposes the live collection and not a copy.
    EXPECT_EQ(&list->currencies, &balances);
}

TEST(CurrencyQuantityCollectionTest, KeepsOneEntryPerIdAndRemovesByIdentity) {
    CurrencyQuantityCollection c;
    EXPECT_TRUE(c.Add(CurrencyQuantity(1, 10)));
    // A second entry with the same id is refused and does not overwrite the first, so the amount
    // stays 10.
    EXPECT_FALSE(c.Add(CurrencyQuantity(1, 99)));
    EXPECT_EQ(c.FindById(1)->amount, 10);
    CurrencyQuantity stranger(1, 10);
    EXPECT_FALSE(c.Remove(&stranger)); // equal values, another object
    EXPECT_TRUE(c.Remove(c.FindById(1)));
    EXPECT_EQ(c.FindById(1), nullptr);
}

} // namespace
} // namespace maz
