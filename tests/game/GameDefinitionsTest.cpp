/*
 * Loads the game's data files, good and bad, and checks both the resulting definitions and the
 * lines logged on the way. The shipped files must load without a log line and match their built-in
 * copies byte for byte. Each broken text is written to a temporary file and passed to its loader,
 * which has to return the defaults and log one line with the path and the faulty field. Log lines
 * are caught by a scoped collector, so its lifetime decides which loads are counted together.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>

#include "engine/platform/Log.hpp"
#include "framework/utilities/DataReader.hpp"
#include "game/GameDefinitions.hpp"

namespace maz {
namespace {

// Collects log lines while it lives. The sink is global and the destructor clears it outright, so
// two collectors must not overlap: the inner one would end the outer one's collecting.
class LogLines {
public:
    LogLines() {
        Log::SetQuiet(true);
        // The sink holds `this`, so the object must stay where it is until the destructor removes
        // the sink. Each view is copied into a string and may expire after the call.
        Log::SetSink([this](LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    ~LogLines() {
        Log::SetSink({});
        Log::SetQuiet(false);
    }
    std::vector<std::string> lines;
};

TEST(GameDefinitionsTest, TheShippedDataLoadsCleanly) {
    LogLines log;
    const GameDefinitions d = LoadGameDefinitions(MAZ_ASSET_DIR "/MAZ/Data");
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();

    ASSERT_NE(d.currencyDefinitionCollection.FindById(1), nullptr);
    EXPECT_EQ(d.currencyDefinitionCollection.FindById(1)->defaultAmount, 100);
    EXPECT_EQ(d.currencyDefinitionCollection.FindById(2)->defaultAmount, 5);
    for (int id : {1, 2, 3})
        EXPECT_NE(d.itemDefinitionCollection.FindById(id), nullptr) << id;

    std::vector<int> durations;
    for (const auto& b : d.loginBonusDefinitionCollection)
        durations.push_back(b.duration);
    // One, eight and 24 hours, in the order of the collection.
    EXPECT_EQ(durations, (std::vector<int>{3600, 8 * 3600, 24 * 3600}));
    EXPECT_FALSE(d.loginBonusDefinitionCollection.notifiactionTitle.empty());
    EXPECT_FALSE(d.loginBonusDefinitionCollection.notificationText.empty());

    EXPECT_GE(d.tamagotchiDefinitionCollection.tamagotchis.size(), 2u);
    EXPECT_EQ(d.homeSceneDefinition.homeFieldDefinitionCollection.fields.size(), 3u);
    for (const char* key : {"loginbonus.double", "matchreward.double", "matchover.turns", "worldmap.health"})
        EXPECT_NE(d.rewardedVideoSettings.GetPlacementMapping(key), nullptr) << key;
    // A mere prefix of "worldmap.health" must not match.
    EXPECT_EQ(d.rewardedVideoSettings.GetPlacementMapping("worldmap"), nullptr);
}

TEST(GameDefinitionsTest, EveryShippedFileIsBuiltInAsItIsOnDisk) {
    const std::string folder = std::string(MAZ_ASSET_DIR) + "/MAZ/Data/";
    for (const char* name :
         {"currencies.json", "items.json", "loginbonus.json", "companions.json", "homefields.json",
          "rewardedvideo.json", "worldmap.json", "worldmap_catalogue.json"}) {
        // Binary mode keeps line endings as they are on disk, which the byte comparison below
        // needs.
        std::ifstream in(folder + name, std::ios::binary);
        // The extra parentheses keep this from being parsed as a function declaration.
        const std::string disk((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A file that cannot be opened reads as empty text, and an unknown built-in name gives
        // empty text too. Without this check the two would compare equal.
        EXPECT_FALSE(disk.empty()) << name;
        EXPECT_EQ(std::string(BuiltInDataFile(name)), disk) << name;
    }
    EXPECT_TRUE(BuiltInDataFile("nothing.json").empty());
}

TEST(GameDefinitionsTest, ABadFileGivesOneLineNamingFileAndFieldAndTheDefaults) {
    struct Case {
        const char* text;
        const char* field; // expected in the log line
        std::function<bool(const std::string& path)> loadsDefaults;
    };
    // Tells the defaults by their amounts, 100 and 5. The size is tested first, so a table with a
    // single currency returns false before FindById(2) is dereferenced.
    auto currencies = [](const std::string& p) {
        auto c = LoadCurrencyDefinitions(p);
        return c.currencies.size() == 2 && c.FindById(1)->defaultAmount == 100 &&
               c.FindById(2)->defaultAmount == 5;
    };
    // Compares the number of entries, not their contents.
    auto loginBonus = [](const std::string& p) {
        return LoadLoginBonusDefinitions(p).Size() == LoginBonusDefinitionCollection::Defaults().Size();
    };
    auto homeFields = [](const std::string& p) {
        return LoadHomeSceneDefinition(p).homeFieldDefinitionCollection.fields.size() == 3;
    };
    auto videos = [](const std::string& p) { return LoadRewardedVideoSettings(p).placements.size() == 4; };
    // A broken world map falls back to the built-in one, on which every level can be played.
    auto levelCount = [](const WorldMapDefinition& map) {
        size_t levels = 0;
        for (const auto& sector : map.sectors)
            levels += sector.levels.size();
        return levels;
    };
    // Counted from the file on disk, as the yardstick for the fallback map.
    const size_t shippedLevels =
        levelCount(LoadWorldMapDefinition(std::string(MAZ_ASSET_DIR) + "/MAZ/Data/worldmap.json"));
    // The test for more than zero keeps two empty maps from passing as equal. Level 1 must also
    // exist and carry rewards.
    auto worldMap = [&](const std::string& p) {
        const WorldMapDefinition map = LoadWorldMapDefinition(p);
        return shippedLevels > 0 && levelCount(map) == shippedLevels && map.FindLevelDefinition(1) &&
               !map.FindLevelDefinition(1)->rewards.empty();
    };
    // The texts fail in different ways: wrong type, repeated id, missing or empty list, missing
    // required entry, huge number, cut-off text. One bad entry discards the whole file: in the
    // login bonus case items[0] is fine, but duration 30 after 60 makes items[1] fail and the
    // defaults replace both.
    const Case cases[] = {
        {R"({"currencies":[{"currencyId":1,"code":"c","defaultAmount":"lots"}]})",
         "currencies[0].defaultAmount", currencies},
        {R"({"currencies":[{"currencyId":1,"code":"c","defaultAmount":1},{"currencyId":1,"code":"d","defaultAmount":1}]})",
         "currencies[1].currencyId", currencies},
        {R"({"currency":[]})", "currencies", currencies},
        {R"({"currencies":[]})", "must define coins", currencies},
        {R"({"currencies":[{"currencyId":1,"code":"c","defaultAmount":1}]})", "health (currencyId 2)",
         currencies},
        {R"({"currencies":[{"currencyId":1e30,"code":"c","defaultAmount":1}]})", "currencies[0].currencyId",
         currencies},
        {R"({"currencies":[{"currencyId":18446744073709551615,"code":"c","defaultAmount":1}]})",
         "currencies[0].currencyId", currencies},
        {R"({"currencies":[{"currencyId":1,)", "not valid JSON", currencies},
        {R"({"notificationTitle":"t","notificationText":"x","items":[{"currencyId":1,"amount":5,"duration":60},)"
         R"({"currencyId":1,"amount":9,"duration":30}]})",
         "items[1].duration", loginBonus},
        {R"({"notificationTitle":"t","items":[]})", "notificationText", loginBonus},
        {R"({"background":"b","templateHomeField":"t","fields":[{"fieldId":1,"position":[1,2],"resourceId":1,"amount":1}]})",
         "fields[0].position", homeFields},
        {R"({"appKey":"k","placements":[7]})", "placements[0]", videos},
        {R"({"assetIdLevel":"level","sectors":[]})", "sectors", worldMap},
        {R"({"assetIdLevel":"level","sectors":[{"background":"b","min":[0,0,0],"max":[1e300,1,0],"levels":[]}]})",
         "sectors[0].max", worldMap},
        {R"([1,2,3])", "not a JSON object", worldMap},
    };
    const std::string path = ::testing::TempDir() + "maz_bad_definitions.json";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the loader opens it. Opening also truncates what the previous case wrote.
        std::ofstream(path) << c.text;
        // A new collector for each case, so the count of one line below belongs to this load
        // alone.
        LogLines log;
        EXPECT_TRUE(c.loadsDefaults(path));
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find(path), std::string::npos) << log.lines[0];
        EXPECT_NE(log.lines[0].find(c.field), std::string::npos) << log.lines[0];
    }
    // Removing the file also sets up the next check, which loads the same path as a missing file.
    std::remove(path.c_str());

    // This collector spans the three loads that follow, so the count goes from 1 to 3 and the
    // later lines are at index 1 and 2.
    LogLines log;
    EXPECT_EQ(LoadItemDefinitions(path).items.size(), 3u); // a missing file
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("cannot be opened"), std::string::npos);
    // Special files are refused unread: neither read forever nor waited on.
    EXPECT_TRUE(worldMap("/dev/zero"));
    // The temporary directory itself is passed as the path, to be refused as a folder.
    EXPECT_TRUE(currencies(::testing::TempDir()));
    ASSERT_EQ(log.lines.size(), 3u);
    EXPECT_NE(log.lines[1].find("is not a regular file"), std::string::npos) << log.lines[1];
    EXPECT_NE(log.lines[2].find("is a folder"), std::string::npos) << log.lines[2];
}

} // namespace
} // namespace maz
