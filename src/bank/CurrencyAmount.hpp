#pragma once
// A number of coins of one colour. Immutable once made.
#include "bank/CurrencyType.hpp"

namespace maz {

class CurrencyAmount {
public:
    CurrencyAmount(CurrencyType currencyType, int amount) : _currencyType(currencyType), _amount(amount) {}
    CurrencyType currencyType() const { return _currencyType; }
    int amount() const { return _amount; }

private:
    CurrencyType _currencyType;
    int _amount;
};

} // namespace maz
