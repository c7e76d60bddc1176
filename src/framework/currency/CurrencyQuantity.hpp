#pragma once
// The saved balances, one entry per currency touched so far.
#include "framework/utilities/IdCollection.hpp"

namespace maz {

struct CurrencyQuantity {
    CurrencyQuantity() = default;
    CurrencyQuantity(int id, int value) : currencyId(id), amount(value) {}
    int currencyId = 0;
    int amount = 0;
};

// Saved as GameStateData.currencies: {"currencies":[{"currencyId":1,"amount":250},...]}.
class CurrencyQuantityCollection : public IdCollection<CurrencyQuantity, &CurrencyQuantity::currencyId> {
public:
    using IdCollection::IdCollection;
};

} // namespace maz
