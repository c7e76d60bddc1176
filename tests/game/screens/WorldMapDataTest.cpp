/*
 * Checks the world map data without showing a map: stacking arithmetic on small maps built by
 * hand, then the JSON map and catalogue from the asset folder, then the loader's answer to broken
 * files. An asset id is followed through the catalogue to a template name, which must be
 * registered with Scene.
 */
#include "framework/utilities/GameAssets.hpp"
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <string>

#include "engine/core/Scene.hpp"
#include "engine/platform/Log.hpp"
#include "framework/currency/CurrencyId.hpp"
#include "game/screens/AssetCatalogueLoader.hpp"
#include "game/services/WorldMapDefinition.hpp"
#include "templates/screens/ScreenTemplates.hpp"

namespace maz {
namespace {

// The sector is centred on its own origin, so Sector(12) runs from y -6 to y 6.
WorldMapSectorDefinition Sector(float height) {
    WorldMapSectorDefinition s;
    s.min = {-10, -height / 2, 0};
    s.max = {10, height / 2, 0};
    return s;
}

// A map without sectors reports zero for both corners. An origin is the sum of max.y - min.y over
// the sectors below, so heights 10 and 12 put the second sector at y 10 and its top edge at 16.
TEST(WorldMapDataTest, SectorsStackUpwardsByTheHeightsOfTheSectorsBelow) {
    WorldMapDefinition map;
    EXPECT_EQ(map.GetMin(), (Float3{0, 0, 0}));
    EXPECT_EQ(map.GetMax(), (Float3{0, 0, 0}));

    map.sectors = {Sector(10), Sector(12)};
    map.sectors[1].max.x = 11; // a wider second sector widens the map
    EXPECT_EQ(map.GetSectorOrigin(0), (Float3{0, 0, 0}));
    EXPECT_EQ(map.GetSectorOrigin(1), (Float3{0, 10, 0}));
    EXPECT_EQ(map.GetSectorOrigin(5), (Float3{0, 22, 0})); // the sum stops at the end of the list
    EXPECT_EQ(map.GetMin(), (Float3{-10, -5, 0}));
    EXPECT_EQ(map.GetMax(), (Float3{11, 10 + 6, 0}));
}

// The shipped map: enough sectors and levels, every level winnable by one maze and paying coins
// and a life, and every asset it names built by a registered template.
TEST(WorldMapDataTest, TheShippedMapIsCompleteAndItsAssetsExist) {
    UseGameAssets();
    const WorldMapDefinition map = LoadWorldMapDefinition(MAZ_ASSET_DIR "/MAZ/Data/worldmap.json");
    const AssetCatalogue catalogue = LoadAssetCatalogue(MAZ_ASSET_DIR "/MAZ/Data/worldmap_catalogue.json");
    RegisterScreenTemplates();

    ASSERT_GE(map.sectors.size(), 3u);
    // The count runs on across sectors, so the numbering may not skip or restart at a sector
    // border. After the loop it is one more than the number of levels.
    int expected = 1;
    for (const auto& sector : map.sectors) {
        EXPECT_FLOAT_EQ(sector.max.x - sector.min.x, 20.0f) << sector.background; // from the sprite
        for (const auto& level : sector.levels) {
            SCOPED_TRACE("level " + std::to_string(level.level));
            EXPECT_EQ(level.level, expected++);
            ASSERT_EQ(level.goals.size(), 1u);
            EXPECT_EQ(level.goals[0].goalId, 1);
            EXPECT_EQ(level.goals[0].amount, 1);
            // Rewards of amount 0 are left out and repeated ids collapse, so the comparison fails
            // when either currency is unpaid or a third one is paid.
            std::set<int> paid;
            for (const auto& reward : level.rewards)
                if (reward.amount > 0) paid.insert(reward.rewardId);
            EXPECT_EQ(paid, (std::set<int>{static_cast<int>(CurrencyId::Coins),
                                           static_cast<int>(CurrencyId::Health)}));
            EXPECT_GE(level.maxTurns, 2) << "a doubled reward must leave stars to record";
            // Positions are relative to the sector, hence its own bounds without its origin; a
            // marker exactly on an edge fails.
            EXPECT_TRUE(level.position.x > sector.min.x && level.position.x < sector.max.x);
            EXPECT_TRUE(level.position.y > sector.min.y && level.position.y < sector.max.y);
        }
        for (const auto& prop : sector.props) {
            const AssetCatalogueItem* item = catalogue.FindByAssetId(prop.assetId);
            ASSERT_NE(item, nullptr) << prop.assetId;
            EXPECT_TRUE(Scene::HasTemplate(item->templateName)) << item->templateName;
        }
    }
    EXPECT_GE(expected - 1, 30);
    const AssetCatalogueItem* marker = catalogue.FindByAssetId(map.assetIdLevel);
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(Scene::HasTemplate(marker->templateName));
}

TEST(WorldMapDataTest, ABadMapGivesOneLineNamingTheFieldAndTheBuiltInMap) {
    struct Case {
        std::string text;
        const char* field; // named in the log line
    };
    // Both prefixes leave their arrays open for the cases to close. The third case uses one sector
    // twice, so level 1 comes again where 2 is due and the second sector is named.
    const std::string head = R"({"assetIdLevel":"level","sectors":[)";
    const std::string sector = R"({"background":"b","min":[-10,-5,0],"max":[10,5,0],"props":[],"levels":[)";
    const std::string one = sector + R"({"level":1,"goals":[],"rewards":[]}]})";
    const Case cases[] = {
        {head + "]}", "sectors"},
        {head + R"({"background":"nowhere","props":[],"levels":[]}]})", "sectors[0].background"},
        {head + one + "," + one + "]}", "sectors[1].levels[0].level"},
        {head + sector + R"({"level":1,"goals":[],"rewards":[{"rewardId":7,"amount":1}]}]}]})",
         "sectors[0].levels[0].rewards[0].rewardId"},
    };
    const std::string path = ::testing::TempDir() + "maz_bad_worldmap.json";
    const WorldMapDefinition shipped =
        LoadWorldMapDefinition(std::string(MAZ_ASSET_DIR) + "/MAZ/Data/worldmap.json");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The temporary stream closes at the end of this statement, so the text is written out
        // before the load reads it.
        std::ofstream(path) << c.text;
        std::vector<std::string> lines;
        Log::SetQuiet(true);
        // The sink writes into lines, a local of this pass, so it has to be removed before the
        // pass ends.
        Log::SetSink([&lines](LogLevel, std::string_view line) { lines.emplace_back(line); });
        const WorldMapDefinition map = LoadWorldMapDefinition(path);
        Log::SetSink({});
        Log::SetQuiet(false);
        // The map that shipped with the program, built in.
        EXPECT_EQ(map.sectors.size(), shipped.sectors.size());
        ASSERT_FALSE(lines.empty());
        EXPECT_NE(lines.back().find(path), std::string::npos) << lines.back();
        EXPECT_NE(lines.back().find(c.field), std::string::npos) << lines.back();
    }
    std::remove(path.c_str());
}

} // namespace
} // namespace maz
