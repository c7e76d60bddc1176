/*
 * Checks how dungeon levels unlock, offer their next boss and finish, and how that progress is
 * saved. The fixture's Make builds both managers around definitions from Level; the tests then
 * change the hero's level or the beaten bosses and read the result from the manager or the
 * preference store. The last test needs no scene and checks the real asset data instead.
 */
#include "../maze/MazeTestSupport.hpp"

#include "engine/platform/Prefs.hpp"
#include "engine/resources/Resources.hpp"
#include "fight/DungeonDisplayComponent.hpp"
#include "fight/DungeonManager.hpp"
#include "fight/PlayerManager.hpp"

using namespace maz;
using namespace maz::test;

namespace {

DungeonLevelDefinition Level(int id, int minLevel, int bosses) {
    DungeonLevelDefinition l;
    l.ID = id;
    l.minPlayerLevel = minLevel;
    for (int i = 0; i < bosses; ++i) {
        BossDefinition b;
        // Level 4 gets bosses 400, 401 and so on. The IDs are part of the save keys, so they must
        // differ between levels, which holds up to 100 bosses a level.
        b.ID = id * 100 + i;
        l.bosses.push_back(b);
    }
    return l;
}

struct Dungeon : MazeScene {
    DungeonManager* dm = nullptr;
    PlayerManager* pm = nullptr;
    void Make(std::vector<DungeonLevelDefinition> levels) {
        GameObject* p = scene.CreateObject("PlayerManager");
        p->SetTag("PlayerManager");
        pm = p->AddComponent<PlayerManager>();
        GameObject* d = scene.CreateObject("DungeonManager");
        d->SetTag("DungeonManager");
        dm = d->AddComponent<DungeonManager>();
        dm->dungeonLevels = std::move(levels);
        // The saved flags are read into the definitions before the first frame, so that frame
        // already works on the test's levels.
        SOStorageComponent::Load(dm->dungeonLevels);
        Frames(1);
    }
};

TEST_F(Dungeon, LevelsOpenByHeroLevelAndOfferTheBossAfterTheBeatenOnes) {
    Make({Level(1, 1, 10), Level(2, 3, 10)});
    pm->playerCharacter()->Level = 2;
    dm->UpdateDungeonLevelDefinitions();
    EXPECT_TRUE(dm->dungeonLevels[0].isUnlocked);
    EXPECT_FALSE(dm->dungeonLevels[1].isUnlocked);
    // The flags are set directly, not through BossDefeated, so the update below has to work out
    // currentBoss from them.
    for (int i = 0; i < 4; ++i)
        dm->dungeonLevels[0].bosses[static_cast<size_t>(i)].isDefeated = true;
    pm->playerCharacter()->Level = 3;
    dm->UpdateDungeonLevelDefinitions();
    EXPECT_TRUE(dm->dungeonLevels[1].isUnlocked);
    EXPECT_EQ(dm->dungeonLevels[0].currentBoss, 4);
    ASSERT_NE(dm->dungeonLevels[0].NextBoss(), nullptr);
    // Bosses 0 to 3 are beaten, so index 4 is next, and its ID is 1 * 100 + 4.
    EXPECT_EQ(dm->dungeonLevels[0].NextBoss()->ID, 104);
}

TEST_F(Dungeon, AShortLadderIsFinishedWhenAllItsBossesAreBeatenAndOffersNothingMore) {
    // Three bosses instead of ten: finishing must follow the ladder's own length.
    Make({Level(3, 1, 3)});
    for (auto& b : dm->dungeonLevels[0].bosses)
        dm->BossDefeated(b);
    EXPECT_TRUE(dm->dungeonLevels[0].isFinished);
    EXPECT_EQ(dm->dungeonLevels[0].NextBoss(), nullptr);
    dm->OpenLevel(0); // a finished level opens no popup
    // A frame passes first, so that a popup that was opened would be there to count.
    Frames(1);
    EXPECT_EQ(scene.FindObjectsOfType<DungeonStartPopUpComponent>().size(), 0u);
}

TEST_F(Dungeon, BeatenBossesAndLevelFlagsAreSavedAndReadBack) {
    Make({Level(4, 1, 10)});
    dm->BossDefeated(dm->dungeonLevels[0].bosses[0]);
    PreferenceStore& prefs = PreferenceStore::Global();
    EXPECT_EQ(prefs.GetInt("Bosses_400_IsDefeated"), 1);
    EXPECT_EQ(prefs.GetInt("Bosses_401_IsDefeated"), 0);
    EXPECT_EQ(prefs.GetInt("DungeonLevels_4_IsUnlocked"), 1);
    EXPECT_EQ(prefs.GetInt("DungeonLevels_4_IsFinished"), 0);
    // A new set of definitions shares nothing with the manager's, so the beaten flag can only come
    // from the store.
    std::vector<DungeonLevelDefinition> again{Level(4, 1, 10)};
    SOStorageComponent::Load(again);
    EXPECT_TRUE(again[0].bosses[0].isDefeated);
    EXPECT_FALSE(again[0].bosses[1].isDefeated);
    EXPECT_TRUE(again[0].isUnlocked);
}

TEST(DungeonData, TheShippedDungeonHasFiveLaddersOfTenBossesWithRisingMinimums) {
    Resources::SetRoot(MAZ_ASSET_DIR);
    const auto levels = LoadDungeonLevels();
    // Without this check an empty list would pass the loop below.
    ASSERT_GE(levels.size(), 5u);
    int last = 0;
    for (const auto& l : levels) {
        EXPECT_EQ(l.bosses.size(), 10u) << l.name;
        // Strictly rising: minimums of 1, 5, 5 would fail at the third. As last starts at 0, the
        // first minimum must be at least 1.
        EXPECT_GT(l.minPlayerLevel, last) << l.name;
        last = l.minPlayerLevel;
    }
}

} // namespace
