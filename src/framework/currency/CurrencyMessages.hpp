#pragma once
// What the currency service hears and tells.
#include "framework/currency/CurrencyQuantity.hpp"
#include "framework/messaging/AbstractMessage.hpp"

namespace maz {

struct CreditCurrencyCommand : AbstractCommand {
    CreditCurrencyCommand(int id, int value) : currencyId(id), amount(value) {}
    const int currencyId;
    const int amount;
};

struct DebitCurrencyCommand : AbstractCommand {
    DebitCurrencyCommand(int id, int value) : currencyId(id), amount(value) {}
    const int currencyId;
    const int amount;
};

// `amount` is the amount credited.
struct CurrencyCreditedEvent : AbstractEvent {
    CurrencyCreditedEvent(int id, int value) : currencyId(id), amount(value) {}
    const int currencyId;
    const int amount;
};

// `amount` is the amount asked to be debited, even when less was taken.
struct CurrencyDebitedEvent : AbstractEvent {
    CurrencyDebitedEvent(int id, int value) : currencyId(id), amount(value) {}
    const int currencyId;
    const int amount;
};

// `amount` is the new balance.
struct CurrencyChangedEvent : AbstractEvent {
    CurrencyChangedEvent(int id, int value) : currencyId(id), amount(value) {}
    const int currencyId;
    const int amount;
};

// Is the balance at least `amount`? Answered with a BooleanResult.
struct HasCurrencyQuery : AbstractQuery {
    HasCurrencyQuery(int id, int value) : currencyId(id), amount(value) {}
    const int currencyId;
    const int amount;
};

struct ListCurrenciesQuery : AbstractQuery {};

// The service's collection itself, not a copy.
struct ListCurrenciesResult : AbstractResult {
    explicit ListCurrenciesResult(CurrencyQuantityCollection& collection) : currencies(collection) {}
    CurrencyQuantityCollection& currencies;
};

} // namespace maz
