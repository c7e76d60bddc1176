// The merge board in a scene: the host opens it as the player does, with its real template.
#include "bank/BankDisplayComponent.hpp"
#include "bank/BankDisplayItemComponent.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/platform/Random.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "maze/HubNotifications.hpp"
#include "maze/HubTargets.hpp"
#include "maze/MazeTestSupport.hpp"
#include "merge/MergeAddButtonComponent.hpp"
#include "merge/MergeCellDisplayComponent.hpp"
#include "merge/MergeGrid.hpp"
#include "merge/MergeGridDisplayComponent.hpp"
#include "merge/MergeManager.hpp"
#include "merge/MergeStoneComponent.hpp"
#include "merge/MergeTutorialComponent.hpp"
#include "templates/merge/MergeTemplates.hpp"

#include <gtest/gtest.h>

#include <map>

using namespace maz;
using namespace maz::test;

namespace {

// A skill manager that only knows the merge luck.
struct LuckSkills : Component, IMazeSkillManager {
    // Speed and radius stay at 0, so merge luck is the one skill that can change a result.
    MAZ_COMPONENT(LuckSkills, Component)
public:
    // Read anew on each mergeLuckSkill call, so a test may set it before or after handing the
    // component over.
    float luck = 0;
    void Init(Bank&) override {}
    float speedSkill() const override { return 0; }
    float collectRadiusSkill() const override { return 0; }
    float mergeLuckSkill() const override { return luck; }
    void OnSkillUpgrade(int) override {}
    void Open() override {}
    void Close() override {}
};

// Drives the board through the host, the manager and the stones' own drag calls, and reads results
// from three places: the grid's cells, the cell displays and the preference store.
struct MergeBoard : MazeFixture {
    MergeBoard() {
        RegisterMergeTemplates();
        // A fixed seed makes the random cells and merge draws the same on each run.
        Random::Seed(3);
        GameObject* cam = scene.CreateObject("MergeCamera", {0, 0, -10});
        cam->SetTag("MergeCamera");
        auto* c = cam->AddComponent<Camera>();
        c->orthographicSize = 10;
        c->depth = 2;
        // Starts switched off, so finding it enabled after opening shows that opening the board
        // turned it on.
        c->SetEnabled(false);
    }
    // The input block is static and outlives the scene. Without this, a test that ended during the
    // demonstration would leave stones unselectable for the next one.
    ~MergeBoard() override { MergeStoneComponent::SetPlayerInputBlocked(false); }

    // Opens the board; without the demonstration unless asked.
    MergeManager* Open(bool demonstration = false) {
        // Asking for the demonstration only leaves the mark alone and does not remove it.
        // Open(true) therefore shows nothing once the mark is set.
        if (!demonstration) PreferenceStore::Global().SetInt("MergeTutorialFinished", 1);
        // Reopening keeps the same host and bank, so balances carry over within a test.
        if (!host) BuildHost();
        host->StartMerge();
        Frames(1);
        return manager();
    }
    // Looked up on each call, because closing the board removes the manager and reopening brings a
    // new one; a pointer kept across the two would dangle. Null while the board is closed.
    MergeManager* manager() const { return MergeManager::Find(scene); }
    MergeGrid& grid() const { return *manager()->mergeGrid; }
    // Displays are listed in the grid's cell order, which is not row by row: row 0, column 0 is
    // index 3. IndexOf does the conversion.
    MergeCellDisplayComponent* cellDisplay(int row, int col) const {
        return manager()->gridDisplay()->CellDisplay(grid().IndexOf(row, col));
    }
    MergeStoneComponent* stoneAt(int row, int col) const { return cellDisplay(row, col)->currentStone.Get(); }
    // Puts a stone down without charging the bank. The grid comes first, as the display is then
    // refreshed from its cell.
    void Place(CurrencyType type, int row, int col) {
        grid().AddStone(type, 1, row, col);
        cellDisplay(row, col)->UpdateDisplay();
    }
    // Drags the stone at `from` onto the stone at `to` as a finger would, and lets go.
    void DragOnto(std::pair<int, int> from, std::pair<int, int> to) {
        MergeStoneComponent* s = stoneAt(from.first, from.second);
        // A failed ASSERT ends this helper only, so the calling test continues with its own
        // checks.
        ASSERT_TRUE(s->Select());
        s->MoveToWorld(stoneAt(to.first, to.second)->transform().position());
        // The overlap with the other stone is noticed while frames run. Releasing straight after
        // the move would leave the drop without a partner.
        Frames(3);
        s->Release();
        Frames(1);
    }
    int Held(CurrencyType t) const { return bank()->Get(t); }
    // Counts filled cells in the grid and not visible stones, so a stone still waiting to appear
    // is included.
    int Stones() const {
        int n = 0;
        for (auto& c : grid().cells)
            n += c.isFilled ? 1 : 0;
        return n;
    }
    void collectedAfter(float seconds) { Seconds(seconds); }
    // Sets an exact balance whatever was there before: with 23 held and n = 5 it goes 23 - 23 + 5
    // = 5.
    void SetCoins(CurrencyType t, int n) {
        bank()->Subtract(CurrencyAmount(t, bank()->Get(t)));
        bank()->Add(CurrencyAmount(t, n));
    }
};

TEST_F(MergeBoard, TheHostOpensTheBoardWithItsCameraAndClosingSavesIt) {
    MergeManager* m = Open();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->_mergeCamera->enabled());
    EXPECT_EQ(m->targetType(), CurrencyType::GOLD);
    EXPECT_EQ(m->gridDisplay()->mergeCellList.size(), 16u);
    // Locked cells keep their tap collider; open ones lose it.
    EXPECT_NE(cellDisplay(0, 0)->gameObject().GetComponent<BoxCollider2D>(), nullptr);
    EXPECT_EQ(cellDisplay(1, 0)->gameObject().GetComponent<BoxCollider2D>(), nullptr);
    Place(CurrencyType::GREEN, 1, 1);
    Place(CurrencyType::GOLD, 2, 2);
    Place(CurrencyType::RED, 3, 0);
    host->OpenWorldMap();
    Frames(1);
    // Closing removes the manager, while the camera belongs to the scene and is only switched off.
    EXPECT_EQ(manager(), nullptr);
    EXPECT_FALSE(scene.Find("MergeCamera")->GetComponent<Camera>()->enabled());
    // The two fives are unrelated: row 1, column 1 is cell index 5, and GREEN is stored as 5.
    EXPECT_EQ(PreferenceStore::Global().GetInt("Cell_CoinValue_5"), 5);
    // Reopened: the same stones, one puff each.
    Open();
    // The first manager is gone, so these stones can only come from the saved board.
    EXPECT_EQ(Stones(), 3);
    EXPECT_EQ(grid().GetMergeCell(1, 1)->stone->type, CurrencyType::GREEN);
    int puffs = 0;
    for (auto& d : manager()->gridDisplay()->mergeCellList)
        puffs += d->puffCount();
    // Thirteen cells are empty and add nothing; three filled cells with one puff each give 3.
    EXPECT_EQ(puffs, 3);
    EXPECT_TRUE(stoneAt(1, 1)->gameObject().activeSelf());
}

TEST_F(MergeBoard, AddPaysOneCoinOfThePickedColourAndTheStoneShowsAfterItsDelay) {
    Open();
    const int gold = Held(CurrencyType::GOLD);
    manager()->AddRandomStone();
    EXPECT_EQ(Held(CurrencyType::GOLD), gold - 1);
    // The coin is taken and the cell filled at once; only the stone's object waits. The search
    // below relies on this ASSERT, as it would run past the last cell of an empty board.
    ASSERT_EQ(Stones(), 1);
    int index = 0;
    while (!grid().cells[static_cast<size_t>(index)].isFilled)
        ++index;
    MergeCellDisplayComponent* cell = manager()->gridDisplay()->CellDisplay(index);
    EXPECT_FALSE(cell->currentStone->gameObject().activeSelf());
    Frames(30); // 0.5 s
    EXPECT_TRUE(cell->currentStone->gameObject().activeSelf());
    // The saved bank and board agree at once.
    EXPECT_EQ(PreferenceStore::Global().GetInt("Currency_White_1"), gold - 1);
    // The cell key stores the colour's number, 1 for GOLD. The GOLD balance itself is kept under
    // Currency_White_1.
    EXPECT_EQ(PreferenceStore::Global().GetInt(MergeGrid::CoinValueKey(index)), 1);

    // The bank display picks the colour while the board is open.
    scene.Find("BankItemDisplay_2")->GetComponent<BankDisplayItemComponent>()->ButtonPress();
    // The number in the display's name is the colour's number, so item 2 picks RED.
    EXPECT_EQ(manager()->targetType(), CurrencyType::RED);
}

TEST_F(MergeBoard, AddIsRefusedWithoutACoinOrAFreeCell) {
    Open();
    SetCoins(CurrencyType::GOLD, 0);
    manager()->AddRandomStone();
    EXPECT_EQ(Stones(), 0);
    SetCoins(CurrencyType::GOLD, 20);
    // Fills the nine open cells at one coin each: 20 - 9 = 11. The tenth attempt finds no free
    // cell and must leave the 11 untouched, even though coins remain.
    for (int i = 0; i < 9; ++i)
        manager()->AddRandomStone();
    EXPECT_EQ(Stones(), 9);
    EXPECT_EQ(Held(CurrencyType::GOLD), 11);
    manager()->AddRandomStone();
    EXPECT_EQ(Held(CurrencyType::GOLD), 11);
}

TEST_F(MergeBoard, TwoEqualStonesMergeUpwardWithoutLuck) {
    Open();
    Place(CurrencyType::GOLD, 1, 0);
    Place(CurrencyType::GOLD, 1, 1);
    int merges = 0;
    ClassEventSubscription<> onMerge;
    onMerge.Set(HubNotifications::Merge(), [&] { ++merges; });
    DragOnto({1, 0}, {1, 1});
    // Without luck a merge goes up exactly one colour, GOLD (1) to RED (2), and the result lies in
    // the cell dropped on, not in the one dragged from.
    EXPECT_EQ(grid().GetMergeCell(1, 1)->stone->type, CurrencyType::RED);
    EXPECT_FALSE(grid().GetMergeCell(1, 0)->isFilled);
    // The emptied cell's display keeps its stone object and merely hides it, so stoneAt still
    // returns one here.
    EXPECT_FALSE(stoneAt(1, 0)->gameObject().activeSelf());
    EXPECT_EQ(merges, 1);
    EXPECT_EQ(PreferenceStore::Global().GetInt(MergeGrid::CoinValueKey(grid().IndexOf(1, 1))), 2);
    // The freed cell is free again.
    for (int i = 0; i < 50; ++i) {
        // Eight open cells are free now. One draw would rarely hit the filled one even if it were
        // still offered, so the draw is repeated fifty times.
        MergeCell* c = grid().GetRandomFreePosition();
        EXPECT_NE(c, grid().GetMergeCell(1, 1));
    }
}

TEST_F(MergeBoard, DropsThatDoNotMergeReturnTheStoneToItsCell) {
    Open();
    Place(CurrencyType::GOLD, 1, 0);
    Place(CurrencyType::RED, 1, 1);
    Place(CurrencyType::SILVER, 2, 0);
    Place(CurrencyType::SILVER, 2, 1);
    Place(CurrencyType::GOLD, 3, 0);
    struct Drop {
        std::pair<int, int> from, to;
    };
    // Two different reasons for refusal: GOLD and RED are unequal, while two SILVER stones are
    // equal but already the highest colour.
    for (Drop d : {Drop{{1, 0}, {1, 1}}, Drop{{2, 0}, {2, 1}}}) {
        DragOnto(d.from, d.to);
        EXPECT_TRUE(grid().GetMergeCell(d.from.first, d.from.second)->isFilled);
        // A local position of zero means the stone is back at its own cell's origin.
        EXPECT_EQ(stoneAt(d.from.first, d.from.second)->transform().localPosition(), (Vec3{0, 0, 0}));
    }
    EXPECT_EQ(grid().GetMergeCell(2, 1)->stone->type, CurrencyType::SILVER);
    // Dropped on an empty cell, or dragged over a neighbour and back off.
    MergeStoneComponent* s = stoneAt(3, 0);
    ASSERT_TRUE(s->Select());
    // An empty cell is no place to move to: a stone changes cells only by merging.
    s->MoveToWorld(cellDisplay(3, 1)->transform().position());
    Frames(3);
    s->Release();
    Frames(1);
    EXPECT_EQ(s->transform().localPosition(), (Vec3{0, 0, 0}));
    ASSERT_TRUE(s->Select());
    // Shifted by 0.4 both ways, since a partial overlap has to count as well as an exact hit.
    s->MoveToWorld(stoneAt(2, 0)->transform().position() + Vec3{0.4f, 0.4f, 0});
    Frames(3);
    EXPECT_NE(s->GetOverlappingStone(), nullptr);
    s->MoveToWorld(cellDisplay(3, 1)->transform().position());
    Frames(3);
    // The neighbour must be forgotten once the stone is dragged off it, or the release would act
    // on a stone no longer underneath.
    EXPECT_EQ(s->GetOverlappingStone(), nullptr);
    // A second finger cannot pick up another stone meanwhile.
    EXPECT_FALSE(stoneAt(1, 1)->Select());
    s->Release();
    Frames(1);
    EXPECT_EQ(s->transform().localPosition(), (Vec3{0, 0, 0}));
    // All five placed stones are still there, so no refused drop lost or doubled one.
    EXPECT_EQ(Stones(), 5);
}

TEST_F(MergeBoard, LuckMakesStonesJumpColoursAndLilacAlwaysGivesSilver) {
    // With luck 100 every draw jumps to the drawn colour: spread over RED ... SILVER.
    std::map<int, int> seen;
    for (int i = 0; i < 300; ++i)
        ++seen[static_cast<int>(MergeManager::MergeResult(CurrencyType::GOLD, 100))];
    // The map is ordered, so its ends are the lowest and highest result. From 2 to 10 with nine
    // entries leaves no gap, and GOLD (1) never comes back as its own result.
    EXPECT_EQ(seen.begin()->first, 2);
    EXPECT_EQ(seen.rbegin()->first, 10);
    EXPECT_EQ(seen.size(), 9u);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(MergeManager::MergeResult(CurrencyType::GOLD, 0), CurrencyType::RED);
        // LILAC is 9 and SILVER 10, so there is one colour above it and luck has nothing to choose
        // from.
        EXPECT_EQ(MergeManager::MergeResult(CurrencyType::LILAC, 100), CurrencyType::SILVER);
        EXPECT_EQ(MergeManager::MergeResult(CurrencyType::LILAC, 0), CurrencyType::SILVER);
    }
    // The luck comes from the skill manager the host hands over.
    GameObject* skillsObj = scene.CreateObject("Skills");
    auto* skills = skillsObj->AddComponent<LuckSkills>();
    skills->luck = 100;
    Open();
    // Called by hand after Open so that the board takes its luck from LuckSkills; the check of
    // MergeLuck below confirms it before any merge counts on it.
    manager()->Init(*bank(), skills);
    Frames(1);
    EXPECT_FLOAT_EQ(manager()->MergeLuck(), 100);
    int jumps = 0;
    for (int i = 0; i < 8; ++i) {
        Place(CurrencyType::GOLD, 1, 0);
        Place(CurrencyType::GOLD, 1, 1);
        DragOnto({1, 0}, {1, 1});
        ASSERT_TRUE(grid().GetMergeCell(1, 1)->isFilled);
        // RED is a possible draw even at full luck, so a round without a jump is no failure. Only
        // eight REDs in a row would be.
        jumps += grid().GetMergeCell(1, 1)->stone->type != CurrencyType::RED ? 1 : 0;
        // Empties the target cell so the next round can place its pair on the same two cells.
        manager()->RemoveStone(1, 1);
    }
    EXPECT_GT(jumps, 0);
}

TEST_F(MergeBoard, CollectPaysEveryStoneOnceWithTheDelayedCreditAndASaveBetweenLosesNothing) {
    Open();
    Place(CurrencyType::GREEN, 1, 0);
    Place(CurrencyType::GOLD, 2, 2);
    const int gold = Held(CurrencyType::GOLD), green = Held(CurrencyType::GREEN);
    manager()->CollectStones();
    // The first stone (GREEN, earlier in the list) has left the board; its credit is on its way.
    EXPECT_FALSE(grid().GetMergeCell(1, 0)->isFilled);
    EXPECT_EQ(Held(CurrencyType::GREEN), green);
    // The saved bank already counts it, and the saved board no longer holds it.
    PreferenceStore& prefs = PreferenceStore::Global();
    // The store runs ahead of the live bank: it already has green + 1 while Held still gives
    // green. Ending the game in this gap would lose no coin, and the cleared cell key keeps the
    // stone from being paid twice.
    EXPECT_EQ(prefs.GetInt("Currency_Green_10"), green + 1);
    EXPECT_EQ(prefs.GetInt(MergeGrid::CoinValueKey(1)), 0);
    // A pause now books the waiting credit once; the routine does not pay it again.
    scene.NotifyPause(true);
    EXPECT_EQ(Held(CurrencyType::GREEN), green + 1);
    scene.NotifyPause(false);
    // Long enough for both stones' delayed credits. GREEN must stay at green + 1, as the pause has
    // already booked it.
    collectedAfter(1.0f);
    EXPECT_EQ(Held(CurrencyType::GREEN), green + 1);
    EXPECT_EQ(Held(CurrencyType::GOLD), gold + 1);
    EXPECT_EQ(Stones(), 0);
    EXPECT_EQ(prefs.GetInt("Currency_White_1"), gold + 1);
    // Collecting again finds nothing to pay.
    manager()->CollectStones();
    collectedAfter(1.0f);
    EXPECT_EQ(Held(CurrencyType::GOLD), gold + 1);
}

TEST_F(MergeBoard, ACollectedCreditArrivesFourTenthsOfASecondLater) {
    Open();
    Place(CurrencyType::GREEN, 1, 0);
    const int green = Held(CurrencyType::GREEN);
    manager()->CollectStones();
    Frames(23); // 0.38 s
    EXPECT_EQ(Held(CurrencyType::GREEN), green);
    // At 60 frames a second, 23 frames are 0.38 s and 26 are 0.43 s. The two checks lie on either
    // side of 0.4 s with some room, so they don't hang on one exact frame.
    Frames(3);
    EXPECT_EQ(Held(CurrencyType::GREEN), green + 1);
}

TEST_F(MergeBoard, ALockedCellOpensOnceItsPriceIsPaid) {
    Open();
    MergeCellDisplayComponent* cell = cellDisplay(0, 0); // 100 GOLD
    // One coin short: the unlock is refused as a whole and no part of the price is taken.
    SetCoins(CurrencyType::GOLD, 99);
    EXPECT_FALSE(cell->TryUnlock());
    EXPECT_FALSE(grid().GetMergeCell(0, 0)->unlocked);
    EXPECT_EQ(Held(CurrencyType::GOLD), 99);
    SetCoins(CurrencyType::GOLD, 100);
    // Goes through the tap handler this time, so the player's way to unlock is covered as well as
    // the direct call.
    cell->OnPointerUpAsButton();
    EXPECT_TRUE(grid().GetMergeCell(0, 0)->unlocked);
    EXPECT_EQ(Held(CurrencyType::GOLD), 0);
    SetCoins(CurrencyType::GOLD, 100);
    // An open cell refuses a second payment even when the bank could afford it.
    EXPECT_FALSE(cell->TryUnlock());
    EXPECT_EQ(Held(CurrencyType::GOLD), 100);
    Frames(1);
    EXPECT_EQ(cell->gameObject().GetComponent<BoxCollider2D>(), nullptr);
    // Row 0, column 0 is cell index 3 in the saved order, and 1 stands for open.
    EXPECT_EQ(PreferenceStore::Global().GetInt("Cell_3"), 1);
    EXPECT_FALSE(cell->costSprite->gameObject().activeSelf());
}

} // namespace

namespace {

struct MergeDemonstration : MergeBoard {
    // Searches the current manager's menu without null checks, so the board must be open and the
    // name must exist.
    BoxCollider2D* button(const char* name) const {
        return manager()->MergeMenuDisplay->FindChild(name)->GetComponent<BoxCollider2D>();
    }
    bool selected(int colour) const {
        return scene.Find("BankItemDisplay_" + std::to_string(colour))
            ->GetComponent<BankDisplayItemComponent>()
            ->isSelected;
    }
};

TEST_F(MergeDemonstration, PlaysOnceWithRealCoinsAndHandsTheBoardBack) {
    Open(true);
    ASSERT_NE(scene.FindObjectOfType<MergeTutorialComponent>(), nullptr);
    // While the demonstration plays, both buttons are off and stones can't be picked up, so the
    // player can't disturb its moves.
    EXPECT_FALSE(button("AddButton")->enabled());
    EXPECT_FALSE(button("CollectButton")->enabled());
    EXPECT_TRUE(MergeStoneComponent::playerInputBlocked());
    int merges = 0;
    ClassEventSubscription<> onMerge;
    onMerge.Set(HubNotifications::Merge(), [&] { ++merges; });
    Seconds(18);
    EXPECT_EQ(scene.FindObjectOfType<MergeTutorialComponent>(), nullptr);
    EXPECT_EQ(merges, 2); // GOLD + GOLD, then RED + RED
    EXPECT_EQ(Stones(), 0);
    // Exact balances, which depend on the coins the bank starts with as well as on those spent and
    // collected here. A change to the starting coins changes these three figures.
    EXPECT_EQ(Held(CurrencyType::GOLD), 23);
    EXPECT_EQ(Held(CurrencyType::RED), 29);
    EXPECT_EQ(Held(CurrencyType::BROWN), 31);
    // The manager's colour and the highlighted bank item are separate states and have to agree
    // again on GOLD.
    EXPECT_EQ(manager()->targetType(), CurrencyType::GOLD);
    EXPECT_TRUE(selected(1));
    EXPECT_TRUE(button("AddButton")->enabled());
    EXPECT_TRUE(button("CollectButton")->enabled());
    EXPECT_FALSE(MergeStoneComponent::playerInputBlocked());
    EXPECT_EQ(PreferenceStore::Global().GetInt("MergeTutorialFinished"), 1);
    // Opened again, the board has no demonstration.
    host->OpenWorldMap();
    Frames(1);
    Open(true);
    EXPECT_EQ(scene.FindObjectOfType<MergeTutorialComponent>(), nullptr);
    EXPECT_TRUE(button("AddButton")->enabled());
}

TEST_F(MergeDemonstration, EndsSafelyWhenTheBankCannotPayForTwoStones) {
    // Zero coins stop the demonstration before its first stone, one coin before its second.
    for (int gold : {0, 1}) {
        SCOPED_TRACE("GOLD " + std::to_string(gold));
        // The previous round left the mark set, because a demonstration cut short also counts as
        // finished.
        PreferenceStore::Global().Remove("MergeTutorialFinished");
        // SetCoins needs the bank, so the host has to exist before Open would build it.
        if (!host) BuildHost();
        // Empties all ten colours, so that no other colour can pay in place of GOLD.
        for (int c = 1; c <= 10; ++c)
            SetCoins(static_cast<CurrencyType>(c), 0);
        SetCoins(CurrencyType::GOLD, gold);
        Open(true);
        Seconds(6);
        EXPECT_EQ(scene.FindObjectOfType<MergeTutorialComponent>(), nullptr);
        EXPECT_EQ(PreferenceStore::Global().GetInt("MergeTutorialFinished"), 1);
        EXPECT_TRUE(button("AddButton")->enabled());
        EXPECT_TRUE(button("CollectButton")->enabled());
        EXPECT_FALSE(MergeStoneComponent::playerInputBlocked());
        EXPECT_EQ(manager()->targetType(), CurrencyType::GOLD);
        // The stone it could pay for stays on the board for the player.
        EXPECT_EQ(Stones(), gold);
        // With one coin, the coin has become the stone on the board: one stone, balance 0. With
        // none, both are 0.
        EXPECT_EQ(Held(CurrencyType::GOLD), 0);
        // Clears the board before closing saves it; otherwise the stone of this round would return
        // in the next one and spoil its count. Empty and locked cells are passed to RemoveStone
        // too.
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                manager()->RemoveStone(r, c);
        host->OpenWorldMap();
        Frames(1);
    }
}

} // namespace
