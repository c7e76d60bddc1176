#include "MazeTestSupport.hpp"
#include "maze/level/LevelBuilder.hpp"
#include "maze/level/LevelMap.hpp"

#include <cmath>

using namespace maz;
using namespace maz::test;

namespace {

struct LevelLoad : MazeFixture {};

// A bad map is refused with one line naming the map, the object and the field; nothing is built
// and the match is ended once the frame is over.
TEST_F(LevelLoad, BadMapIsRefusedWithOneClearLine) {
    struct Case {
        const char* what;
        Legend legend;
        const char* mentions;
    } cases[] = {
        {"unknown class",
         {{'P', {"Player", {}}},
          {'E', {"Exit", {}}},
          {'c', {"Coin", {{"currencyType", "GOLD"}}}},
          {'x', {"Dragon", {}}}},
         "(Dragon): unknown class"},
        {"missing field",
         {{'P', {"Player", {}}}, {'E', {"Exit", {}}}, {'c', {"Coin", {}}}},
         "(Coin): field \"currencyType\" is missing"},
        {"no hero", {{'E', {"Exit", {}}}, {'c', {"Coin", {{"currencyType", "GOLD"}}}}}, "\"Player\""},
    };
    BuildHost();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        errors.clear();
        match->cancels = 0;
        MAZManager::SetNextLevelOverride(WriteMap({"#######", "#P.cxE#", "#######"}, c.legend));
        MAZManager* m = host->LoadLevel(0);
        ASSERT_NE(m, nullptr);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(".tmj"), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.mentions), std::string::npos) << errors[0];
        EXPECT_TRUE(m->levelRefused());
        EXPECT_FALSE(m->_currentLevel);
        EXPECT_EQ(match->cancels, 0);
        Frames(2);
        EXPECT_EQ(match->cancels, 1);
        m->DestroyGame();
        Frames(1);
    }
}

TEST_F(LevelLoad, LevelIndexOutsideTheListLoadsNothing) {
    BuildHost();
    MAZManager* m = host->LoadLevel(-1);
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(m->_currentLevel);
    EXPECT_FALSE(m->_isRunning);
    m = host->LoadLevel(99);
    EXPECT_FALSE(m->_currentLevel);
    EXPECT_TRUE(errors.empty());
}

TEST_F(LevelLoad, WorldMapLevelNumberPicksTheShippedMap) {
    BuildHost();
    MAZManager* m = host->LoadLevel(2); // world-map level 3
    ASSERT_NE(m, nullptr);
    EXPECT_NE(m->levelPath().find("level_03.tmj"), std::string::npos);
    EXPECT_TRUE(m->_isRunning);
    // The override stands for one match only.
    MAZManager::SetNextLevelOverride(MAZManager::ShippedLevels()[6]);
    m->DestroyGame();
    Frames(1);
    EXPECT_NE(host->LoadLevel(0)->levelPath().find("level_07.tmj"), std::string::npos);
    manager()->DestroyGame();
    Frames(1);
    EXPECT_NE(host->LoadLevel(0)->levelPath().find("level_01.tmj"), std::string::npos);
}

TEST_F(LevelLoad, DepthOfHedgesHeroAndFloor) {
    Play({"#####", "#P.E#", "#c..#", "#####"},
         {{'P', {"Player", {}}}, {'E', {"Exit", {}}}, {'c', {"Coin", {{"currencyType", "GOLD"}}}}});
    Walk({0, 0}, 0.1f);
    GameObject* h = hero();
    float y = h->transform().position().y;
    EXPECT_NEAR(h->transform().position().z, (y + 199) / 40, 1e-4f);
    GameObject* hedges = scene.Find("Hedges");
    ASSERT_NE(hedges, nullptr);
    GameObject* first = hedges->child(0); // the bottom-left hedge at y = 10
    EXPECT_NEAR(first->transform().position().z, (10.0f + 200) / 40, 1e-4f);
    EXPECT_NEAR(scene.Find("Floor")->transform().position().z, 0, 1e-4f);
}

// A level built under a moved parent takes everything along: its pieces stand on the same cells
// of its own hedges and floor as in a level built at the origin.
TEST_F(LevelLoad, ALevelBuiltUnderAMovedParentKeepsItsPiecesOnTheirCells) {
    RegisterMazeTemplates();
    const std::string path =
        WriteMap({"#######", "#P.cBE#", "#######"}, {{'P', {"Player", {}}},
                                                     {'E', {"Exit", {}}},
                                                     {'B', {"Block", {}}},
                                                     {'c', {"Coin", {{"currencyType", "GOLD"}}}}});
    LevelLoadResult loaded = LoadLevelMap(path);
    ASSERT_TRUE(loaded.ok());
    const Vec3 offset{1000, -60, 0};
    GameObject* here = BuildLevel(scene, *loaded.map, nullptr);
    GameObject* moved = BuildLevel(scene, *loaded.map, scene.CreateObject("Far", offset));
    Frames(3);
    auto worldOf = [](GameObject* level, const char* at) {
        GameObject* g = level->FindPath(at);
        return g ? g->transform().position() : Vec3{NAN, NAN, NAN};
    };
    for (const char* piece : {"Hedges", "Player", "Pieces/Coin", "Pieces/Block", "Pieces/Exit"}) {
        SCOPED_TRACE(piece);
        Vec3 a = worldOf(here, piece), b = worldOf(moved, piece);
        EXPECT_NEAR(b.x - a.x, offset.x, 1e-3f);
        EXPECT_NEAR(b.y - a.y, offset.y, 1e-3f); // (depth follows the world y)
    }
}

} // namespace

namespace maz {
namespace {

// The play popup's line for a level comes from its map's "hint"; levels without one (or beyond the
// last) give "", which keeps the popup's generic line.
TEST(LevelHints, TheTeachingLevelsSayWhatTheyBring) {
    EXPECT_EQ(MAZManager::LevelHint(1), "New: keys, doors and a lever!");
    EXPECT_EQ(MAZManager::LevelHint(5), "New: water holes and portals!");
    EXPECT_EQ(MAZManager::LevelHint(6), "");
    EXPECT_EQ(MAZManager::LevelHint(0), "");
    EXPECT_EQ(MAZManager::LevelHint(999), "");
}

} // namespace
} // namespace maz
