#pragma once
// One coin lying on a cell of the merge board. A stone never moves to another cell: a merge
// changes the type of the stone that stays and removes the other.
#include "bank/CurrencyType.hpp"

namespace maz {

class Stone {
public:
    Stone(CurrencyType type_, int amount_, int row, int col)
        : type(type_), amount(amount_), _row(row), _col(col) {}

    CurrencyType type;
    int amount; // coins paid out when collected; 1 for every stone the game makes

    int row() const { return _row; }
    int col() const { return _col; }

private:
    int _row;
    int _col;
};

} // namespace maz
