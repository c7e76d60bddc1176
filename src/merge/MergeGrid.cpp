/*
 * Holds the board's cells and moves their state to and from the preference store. Lookups by row
 * and column search the list, and adding or removing a stone goes through that lookup to the
 * cell's own Fill and Remove. Save and Load address cells by list index instead, so reordering the
 * constructor's entries would attach existing saves to the wrong cells.
 */
#include "merge/MergeGrid.hpp"

#include "engine/platform/Log.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/platform/Random.hpp"

namespace maz {

MergeGrid::MergeGrid() {
    using C = CurrencyType;
    // Each locked cell costs 100 of its own currency.
    auto price = [](C c) { return CurrencyAmount(c, 100); };
    cells.reserve(kCellCount);
    // Rows 1 to 3 of columns 0 to 2 start open, nine cells in all; row 0 and column 3 start
    // locked. The index cannot be computed from row and column: (1, 0) is 1, (0, 0) is 3 and (0,
    // 3) is 12.
    cells.emplace_back(3, 0, true);
    cells.emplace_back(1, 0, true);
    cells.emplace_back(2, 0, true);
    cells.emplace_back(0, 0, false, price(C::GOLD));
    cells.emplace_back(3, 1, true);
    cells.emplace_back(1, 1, true);
    cells.emplace_back(2, 1, true);
    cells.emplace_back(0, 1, false, price(C::BROWN));
    cells.emplace_back(3, 2, true);
    cells.emplace_back(1, 2, true);
    cells.emplace_back(2, 2, true);
    cells.emplace_back(0, 2, false, price(C::GRASS));
    cells.emplace_back(0, 3, false, price(C::GRASS));
    cells.emplace_back(1, 3, false, price(C::RED));
    cells.emplace_back(2, 3, false, price(C::DARKBLUE));
    cells.emplace_back(3, 3, false, price(C::LILAC));
}

int MergeGrid::IndexOf(int row, int col) const {
    for (size_t i = 0; i < cells.size(); ++i)
        if (cells[i].row() == row && cells[i].col() == col) return static_cast<int>(i);
    return -1;
}

MergeCell* MergeGrid::GetMergeCell(int row, int col) {
    int i = IndexOf(row, col);
    // The pointer leads into the vector, so it is valid only while `cells` is not resized.
    return i < 0 ? nullptr : &cells[static_cast<size_t>(i)];
}

void MergeGrid::AddStone(CurrencyType type, int amount, int row, int col) {
    if (MergeCell* cell = GetMergeCell(row, col)) cell->Fill(Stone(type, amount, row, col));
}

MergeCell* MergeGrid::RemoveStone(int row, int col) {
    MergeCell* cell = GetMergeCell(row, col);
    // Only the stone goes; the cell stays unlocked.
    if (cell) cell->Remove();
    return cell;
}

MergeCell* MergeGrid::GetRandomFreePosition() {
    std::vector<MergeCell*> free;
    for (MergeCell& c : cells)
        if (c.unlocked && !c.isFilled) free.push_back(&c);
    // Returning here means a full board draws no random number.
    if (free.empty()) return nullptr;
    return free[static_cast<size_t>(Random::Range(0, static_cast<int>(free.size())))];
}

std::string MergeGrid::CellKey(int index) {
    return "Cell_" + std::to_string(index);
}

std::string MergeGrid::CoinValueKey(int index) {
    return "Cell_CoinValue_" + std::to_string(index);
}

void MergeGrid::Save() const {
    PreferenceStore& prefs = PreferenceStore::Global();
    for (size_t i = 0; i < cells.size(); ++i) {
        const MergeCell& c = cells[i];
        prefs.SetInt(CellKey(static_cast<int>(i)), c.unlocked ? 1 : 0);
        // Writing 0 for an empty cell overwrites the colour of a stone saved there earlier. The
        // stone's amount is not stored.
        prefs.SetInt(CoinValueKey(static_cast<int>(i)), c.stone ? static_cast<int>(c.stone->type) : 0);
    }
}

void MergeGrid::Load() {
    PreferenceStore& prefs = PreferenceStore::Global();
    for (size_t i = 0; i < cells.size(); ++i) {
        MergeCell& c = cells[i];
        const int index = static_cast<int>(i);
        if (prefs.HasKey(CellKey(index))) c.unlocked = prefs.GetInt(CellKey(index)) != 0;
        if (!prefs.HasKey(CoinValueKey(index))) continue;
        const int value = prefs.GetInt(CoinValueKey(index));
        if (value == 0) continue;
        // Checked before the cast to CurrencyType: a saved 11 or -1 is logged and skipped, while 0
        // passes silently as empty.
        if (value < 1 || value > kCurrencyTypeCount) {
            Log::Warning("merge board: saved " + CoinValueKey(index) + " = " + std::to_string(value) +
                         " is no stone colour (1-10); the cell stays empty");
            continue;
        }
        // Restored stones get amount 1. AddStone also unlocks the cell, so a saved stone opens it
        // even if its lock key, read just before, said 0.
        AddStone(static_cast<CurrencyType>(value), 1, c.row(), c.col());
    }
}

} // namespace maz
