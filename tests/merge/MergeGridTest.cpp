/*
 * Checks the merge board's data on its own, without a scene: the layout of a new grid, the draw of
 * free cells, and the way stones and locks travel to and from the preference store. A table of
 * sixteen expected cells in saved order is the reference for both the new board and the saved
 * keys. The store, the random generator and the log are shared by the whole process, so the
 * fixture resets or redirects them around each test. Loading is tested by writing keys first and
 * saving by reading them back.
 */
#include "merge/MergeGrid.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/platform/Random.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace maz;

namespace {

struct MergeGridTest : ::testing::Test {
    std::vector<std::string> warnings;
    MergeGridTest() {
        // Keys left by an earlier test would otherwise be loaded as stones or make a missing key
        // look saved.
        PreferenceStore::Global().Clear();
        Random::Seed(7);
        Log::SetQuiet(true);
        Log::SetSink([this](LogLevel level, std::string_view line) {
            // Info lines are dropped, so the list's size can be compared with the number of bad
            // values.
            if (level != LogLevel::Info) warnings.emplace_back(line);
        });
    }
    ~MergeGridTest() override {
        // The sink holds a pointer to this fixture and must be taken out before the fixture is
        // gone.
        Log::SetSink({});
        Log::SetQuiet(false);
        PreferenceStore::Global().Clear();
    }
};

struct CellCase {
    int row, col;
    bool unlocked;
    int costColour; // 0: no price
};
// The saved format: index i is the number in "Cell_" + i.
const CellCase kCells[16] = {
    {3, 0, true, 0},  {1, 0, true, 0},  {2, 0, true, 0},  {0, 0, false, 1}, {3, 1, true, 0}, {1, 1, true, 0},
    {2, 1, true, 0},  {0, 1, false, 3}, {3, 2, true, 0},  {1, 2, true, 0},  {2, 2, true, 0}, {0, 2, false, 4},
    {0, 3, false, 4}, {1, 3, false, 2}, {2, 3, false, 8}, {3, 3, false, 9},
};

TEST_F(MergeGridTest, NewBoardHasTheCellsInTheSavedOrderWithTheirPrices) {
    MergeGrid grid;
    ASSERT_EQ(grid.cells.size(), 16u);
    for (size_t i = 0; i < 16; ++i) {
        SCOPED_TRACE("cell " + std::to_string(i));
        const MergeCell& c = grid.cells[i];
        EXPECT_EQ(c.row(), kCells[i].row);
        EXPECT_EQ(c.col(), kCells[i].col);
        EXPECT_EQ(c.unlocked, kCells[i].unlocked);
        EXPECT_FALSE(c.isFilled);
        // Must stop on a mismatch: a price is expected exactly where the table names a colour, and
        // the checks below read it.
        ASSERT_EQ(c.unlockCost().has_value(), kCells[i].costColour != 0);
        if (c.unlockCost()) {
            EXPECT_EQ(static_cast<int>(c.unlockCost()->currencyType()), kCells[i].costColour);
            EXPECT_EQ(c.unlockCost()->amount(), 100);
        }
        // Compares addresses, so each position leads back to this very cell and no two cells share
        // one.
        EXPECT_EQ(grid.GetMergeCell(c.row(), c.col()), &grid.cells[i]);
    }
    // Rows run from 0 to 3; a position off the board gives null.
    EXPECT_EQ(grid.GetMergeCell(4, 0), nullptr);
}

TEST_F(MergeGridTest, RandomFreeCellsAreTheNineOpenOnesUntilTheyAreFull) {
    MergeGrid grid;
    std::set<std::pair<int, int>> seen;
    // With nine candidates, 400 draws make it very unlikely that an open cell goes unseen, and the
    // fixed seed keeps the outcome the same on each run.
    for (int i = 0; i < 400; ++i) {
        MergeCell* c = grid.GetRandomFreePosition();
        ASSERT_NE(c, nullptr);
        seen.insert({c->row(), c->col()});
    }
    std::set<std::pair<int, int>> nine;
    for (int r = 1; r <= 3; ++r)
        for (int col = 0; col <= 2; ++col)
            nine.insert({r, col});
    EXPECT_EQ(seen, nine);
    for (auto [r, col] : nine)
        grid.AddStone(CurrencyType::GOLD, 1, r, col);
    EXPECT_EQ(grid.GetRandomFreePosition(), nullptr);
    // A removed stone frees its cell again, which stays open.
    MergeCell* freed = grid.RemoveStone(2, 1);
    ASSERT_NE(freed, nullptr);
    EXPECT_TRUE(freed->unlocked);
    EXPECT_FALSE(freed->isFilled);
    // It is the only free cell on the board, so the random draw has just one possible answer.
    EXPECT_EQ(grid.GetRandomFreePosition(), freed);
}

TEST_F(MergeGridTest, SaveWritesBothKeysOfEveryCell) {
    MergeGrid grid;
    grid.AddStone(CurrencyType::LILAC, 1, 2, 1);
    grid.Save();
    PreferenceStore& prefs = PreferenceStore::Global();
    // Index 6 is row 2, column 1, and LILAC is stored as 9. The default of -1 tells a key that was
    // never written from a stored 0.
    EXPECT_EQ(prefs.GetInt("Cell_CoinValue_6", -1), 9);
    EXPECT_EQ(prefs.GetInt("Cell_6", -1), 1);
    for (int i = 0; i < 16; ++i) {
        EXPECT_TRUE(prefs.HasKey("Cell_" + std::to_string(i)));
        EXPECT_EQ(prefs.GetInt("Cell_" + std::to_string(i), -1), kCells[i].unlocked ? 1 : 0) << i;
        if (i != 6) {
            EXPECT_EQ(prefs.GetInt("Cell_CoinValue_" + std::to_string(i), -1), 0) << i;
        }
    }
}

TEST_F(MergeGridTest, LoadReadsStonesAndLocksAndRefusesValuesThatAreNoColour) {
    PreferenceStore& prefs = PreferenceStore::Global();
    prefs.SetInt("Cell_CoinValue_0", 0); // empty
    prefs.SetInt("Cell_CoinValue_1", 5); // GREEN
    prefs.SetInt("Cell_3", 0);           // saved as locked, yet a stone lies there
    prefs.SetInt("Cell_CoinValue_3", 2);
    prefs.SetInt("Cell_7", 1); // unlocked by payment
    // Colours run from 1 to 10, so 11 and -3 lie just outside and below the range. Each leaves its
    // cell empty with a warning, whereas the 0 in cell 0 means empty and gives none.
    prefs.SetInt("Cell_CoinValue_8", 11);
    prefs.SetInt("Cell_CoinValue_9", -3);
    prefs.SetInt("Cell_2", 0);
    MergeGrid grid;
    grid.Load();
    EXPECT_FALSE(grid.cells[0].isFilled);
    ASSERT_TRUE(grid.cells[1].stone);
    EXPECT_EQ(grid.cells[1].stone->type, CurrencyType::GREEN);
    EXPECT_EQ(grid.cells[1].stone->amount, 1);
    EXPECT_EQ(grid.cells[1].stone->row(), 1);
    EXPECT_EQ(grid.cells[1].stone->col(), 0);
    // A stone outweighs the saved lock: the cell is opened so the stone stays within reach.
    EXPECT_TRUE(grid.cells[3].unlocked);
    EXPECT_EQ(grid.cells[3].stone->type, CurrencyType::RED);
    EXPECT_TRUE(grid.cells[7].unlocked);
    // Open on a new board, yet the saved 0 locks it; for an empty cell the saved state wins over
    // the default both ways, as cell 7 shows.
    EXPECT_FALSE(grid.cells[2].unlocked);
    EXPECT_FALSE(grid.cells[8].isFilled);
    EXPECT_FALSE(grid.cells[9].isFilled);
    EXPECT_EQ(warnings.size(), 2u);        // one line per bad value
    EXPECT_FALSE(grid.cells[11].unlocked); // missing keys: as new
}

} // namespace
