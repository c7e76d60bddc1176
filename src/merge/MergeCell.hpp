#pragma once
// One cell of the merge board: its place, whether it can hold stones, the stone on it and, for the
// cells that start locked, the price of unlocking it.
#include "bank/CurrencyAmount.hpp"
#include "merge/Stone.hpp"

#include <optional>

namespace maz {

class MergeCell {
public:
    MergeCell(int row, int col, bool unlocked_) : unlocked(unlocked_), _row(row), _col(col) {}
    MergeCell(int row, int col, bool unlocked_, CurrencyAmount unlockCost)
        : unlocked(unlocked_), _row(row), _col(col), _unlockCost(unlockCost) {}

    int row() const { return _row; }
    int col() const { return _col; }
    const std::optional<CurrencyAmount>& unlockCost() const { return _unlockCost; }

    bool unlocked;
    std::optional<Stone> stone;
    bool isFilled = false; // exactly when `stone` is present

    // Lays a stone here; the cell is unlocked from then on.
    void Fill(const Stone& s) {
        stone = s;
        isFilled = true;
        unlocked = true;
    }
    void Remove() {
        stone.reset();
        isFilled = false;
    }

private:
    int _row;
    int _col;
    std::optional<CurrencyAmount> _unlockCost;
};

} // namespace maz
