/*
 * Changes and reads currency balances held in a collection that the service refers to but does not
 * own. Commands from the bus go through the two subscribed handlers to CreditCurrency and
 * DebitCurrency, which update the entry and then announce the result on the event bus. Every
 * access by id passes through GetOrCreate, so even a plain read can add an entry at its default
 * amount.
 */
#include "framework/currency/CurrencyService.hpp"

#include <algorithm>
#include <memory>

#include "framework/currency/CurrencyMessages.hpp"
#include "framework/utilities/NumberHelper.hpp"

namespace maz {

CurrencyService::CurrencyService(const CurrencyDefinitionCollection& currencyDefinitionCollection,
                                 CurrencyQuantityCollection& currencyQuantityCollection,
                                 CommandBus& commandBus, EventBus& eventBus)
    : _currencyDefinitionCollection(currencyDefinitionCollection),
      _currencyQuantityCollection(currencyQuantityCollection), _commandBus(commandBus), _eventBus(eventBus) {
    _subscriptions += _commandBus.Dispatcher().Subscribe<CreditCurrencyCommand>(
        this, &CurrencyService::CreditCurrencyHandler);
    _subscriptions += _commandBus.Dispatcher().Subscribe<DebitCurrencyCommand>(
        this, &CurrencyService::DebitCurrencyHandler);
}

CurrencyQuantity* CurrencyService::GetOrCreate(int currencyId) {
    // The definition is looked up before the saved entry, so a saved balance whose currency is no
    // longer defined is left untouched and reads as 0.
    const CurrencyDefinition* definition = _currencyDefinitionCollection.FindById(currencyId);
    if (!definition) return nullptr;
    if (CurrencyQuantity* entry = _currencyQuantityCollection.FindById(currencyId)) return entry;
    _currencyQuantityCollection.Add(CurrencyQuantity(currencyId, definition->defaultAmount));
    // Looked up again to return the stored entry, not the temporary passed to Add. The pointer
    // holds only until entries are added.
    return _currencyQuantityCollection.FindById(currencyId);
}

void CurrencyService::CreditCurrency(int currencyId, int amount) {
    CurrencyQuantity* entry = GetOrCreate(currencyId);
    if (!entry) return;
    // The first credit builds on the default: with a default of 100, crediting 50 to an untouched
    // currency gives 150.
    entry->amount = SaturatingAdd(entry->amount, amount);
    const int balance = entry->amount; // listeners may add entries, which moves them
    _eventBus.Dispatch(CurrencyCreditedEvent(currencyId, amount));
    _eventBus.Dispatch(CurrencyChangedEvent(currencyId, balance));
}

// Does not refuse a debit that exceeds the balance, so callers that need full payment must ask
// HasCurrency first. With 5 left, a debit of 8 leaves 0, and the events carry 8 and then 0.
void CurrencyService::DebitCurrency(int currencyId, int amount) {
    CurrencyQuantity* entry = GetOrCreate(currencyId);
    if (!entry) return;
    // Widened before negation, because negating the smallest int would overflow.
    entry->amount = SaturatingAdd(entry->amount, -static_cast<int64_t>(amount));
    const int balance = entry->amount;
    _eventBus.Dispatch(CurrencyDebitedEvent(currencyId, amount));
    _eventBus.Dispatch(CurrencyChangedEvent(currencyId, balance));
}

int CurrencyService::GetAmount(int currencyId) {
    const CurrencyQuantity* entry = GetOrCreate(currencyId);
    return entry ? entry->amount : 0;
}

bool CurrencyService::HasCurrency(int currencyId, int amount) {
    const CurrencyQuantity* entry = GetOrCreate(currencyId);
    return entry && entry->amount >= amount;
}

void CurrencyService::CreditCurrencyHandler(const AbstractCommand& cmd) {
    // A static_cast is enough here because the handler is subscribed for this command type alone;
    // a direct caller must pass the same type.
    const auto& credit = static_cast<const CreditCurrencyCommand&>(cmd);
    CreditCurrency(credit.currencyId, credit.amount);
}

void CurrencyService::DebitCurrencyHandler(const AbstractCommand& cmd) {
    const auto& debit = static_cast<const DebitCurrencyCommand&>(cmd);
    DebitCurrency(debit.currencyId, debit.amount);
}

void CurrencyService::HasCurrencyHandler(const AbstractQuery& query) {
    const auto* has = dynamic_cast<const HasCurrencyQuery*>(&query);
    // A query of another type is left without a result.
    if (!has) return;
    query.result = std::make_shared<BooleanResult>(HasCurrency(has->currencyId, has->amount));
}

void CurrencyService::ListCurrenciesQueryHandler(const AbstractQuery& query) {
    if (!dynamic_cast<const ListCurrenciesQuery*>(&query)) return;
    // The result refers to the live collection, so changes made through it alter the balances
    // without sending any events.
    query.result = std::make_shared<ListCurrenciesResult>(_currencyQuantityCollection);
}

} // namespace maz
