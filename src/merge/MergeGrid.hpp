#pragma once
// The merge board's model: sixteen cells in a fixed order. The order is the saved format: a cell's
// place in `cells` is the number in its preference keys "Cell_" + i (1 unlocked, 0 locked) and
// "Cell_CoinValue_" + i (the stone's colour 1-10, 0 for none).
#include "merge/MergeCell.hpp"

#include <string>
#include <vector>

namespace maz {

class MergeGrid {
public:
    static constexpr int kCellCount = 16;

    MergeGrid(); // the sixteen cells of a new board

    std::vector<MergeCell> cells;

    // The first cell at (row, col), or nullptr.
    MergeCell* GetMergeCell(int row, int col);
    // Index of the cell at (row, col) in `cells`, or -1.
    int IndexOf(int row, int col) const;
    // Fills the cell at (row, col) with a new stone (the cell becomes unlocked); a stone already
    // there is replaced.
    void AddStone(CurrencyType type, int amount, int row, int col);
    // Clears the cell at (row, col) and returns it (nullptr when there is no such cell).
    MergeCell* RemoveStone(int row, int col);
    // A uniformly drawn unlocked, empty cell (the game's seeded random), or nullptr when none.
    MergeCell* GetRandomFreePosition();

    // Puts every cell's two keys in the preference store (the caller asks for the disk write).
    void Save() const;
    // Reads the keys back over the new board; missing keys leave a cell as it is.
    void Load();

    static std::string CellKey(int index);
    static std::string CoinValueKey(int index);
};

} // namespace maz
