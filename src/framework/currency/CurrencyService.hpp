#pragma once
// Keeps the balance of each meta currency (coins, lives); the only place that changes them.
// An id without a definition is ignored: no entry, no change, no event, HasCurrency false.
#include "framework/currency/CurrencyDefinition.hpp"
#include "framework/currency/CurrencyQuantity.hpp"
#include "framework/messaging/CommandBus.hpp"
#include "framework/messaging/EventBus.hpp"
#include "framework/messaging/Subscription.hpp"

namespace maz {

class CurrencyService {
public:
    CurrencyService(const CurrencyDefinitionCollection& currencyDefinitionCollection,
                    CurrencyQuantityCollection& currencyQuantityCollection, CommandBus& commandBus,
                    EventBus& eventBus);
    CurrencyService(const CurrencyService&) = delete;
    CurrencyService& operator=(const CurrencyService&) = delete;

    // No upper limit, no sign check. Sends CurrencyCreditedEvent then CurrencyChangedEvent.
    void CreditCurrency(int currencyId, int amount);
    // Floors the balance at 0. Sends CurrencyDebitedEvent (the requested amount) then
    // CurrencyChangedEvent.
    void DebitCurrency(int currencyId, int amount);

    // The balance, creating the entry at its default; 0 for an undefined currency.
    int GetAmount(int currencyId);
    bool HasCurrency(int currencyId, int amount);
    // The entry of a defined currency, created at its default on first use; nullptr otherwise.
    CurrencyQuantity* GetOrCreate(int currencyId);

    void CreditCurrencyHandler(const AbstractCommand& cmd);
    void DebitCurrencyHandler(const AbstractCommand& cmd);
    // Query answers; nothing in the game asks them, so they are not subscribed.
    void HasCurrencyHandler(const AbstractQuery& query);
    void ListCurrenciesQueryHandler(const AbstractQuery& query);

private:
    const CurrencyDefinitionCollection& _currencyDefinitionCollection;
    CurrencyQuantityCollection& _currencyQuantityCollection;
    CommandBus& _commandBus;
    EventBus& _eventBus;

private:
    Subscriptions _subscriptions;
};

} // namespace maz
