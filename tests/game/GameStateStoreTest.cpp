#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/platform/Log.hpp"
#include "engine/platform/Prefs.hpp"
#include "game/GameStateStore.hpp"

namespace maz {
namespace {

// Captures the log while a test runs.
class LogCapture {
public:
    LogCapture() {
        Log::SetQuiet(true);
        Log::SetSink([this](LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() {
        Log::SetSink({});
        Log::SetQuiet(false);
    }
    std::vector<std::string> lines;
};

const std::string FullText =
    R"({"dataProtectionSettings":{"settings":[{"serviceId":2,"isChecked":false}]},)"
    R"("worldMapLevels":{"levels":[{"level":1,"stars":3,"unlocked":true},{"level":2,"stars":0,"unlocked":true}]},)"
    R"("loginBonusData":{"timeLastCollected":10,"timeCurrentLogin":20,"timePreviousLogin":5,"numLogins":2,"notificationId":7},)"
    R"("currencies":{"currencies":[{"currencyId":2,"amount":5},{"currencyId":1,"amount":250}]},)"
    R"("items":{"items":[{"itemId":1,"amount":4}]}})";

TEST(GameStateDataTest, WritesTheFiveRecordsInOrderAndReadsThemBack) {
    GameStateData state;
    state.dataProtectionSettings.SetChecked(DataProtectionServiceId::Analytics, false);
    state.worldMapLevels.Add(WorldMapLevel(1, 3));
    state.worldMapLevels.Add(WorldMapLevel(2, 0));
    state.loginBonusData = {10, 20, 5, 2, 7};
    state.currencies.Add(CurrencyQuantity(2, 5));
    state.currencies.Add(CurrencyQuantity(1, 250));
    state.items.Add(ItemQuantity(1, 4));
    EXPECT_EQ(state.ToJsonText(), FullText);

    auto parsed = GameStateData::FromJsonText(FullText);
    ASSERT_TRUE(parsed);
    EXPECT_TRUE(parsed->repaired.empty());
    EXPECT_EQ(parsed->data.ToJsonText(), FullText);
}

TEST(GameStateDataTest, ANewStateIsFiveEmptyRecords) {
    EXPECT_EQ(
        GameStateData().ToJsonText(),
        R"({"dataProtectionSettings":{"settings":[]},"worldMapLevels":{"levels":[]},)"
        R"("loginBonusData":{"timeLastCollected":0,"timeCurrentLogin":0,"timePreviousLogin":0,"numLogins":0,"notificationId":0},)"
        R"("currencies":{"currencies":[]},"items":{"items":[]}})");
}

TEST(GameStateDataTest, MissingPartsKeepTheirDefaults) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> repaired;
    };
    const Case cases[] = {
        {"a save from before items existed",
         R"({"dataProtectionSettings":{"settings":[]},"worldMapLevels":{"levels":[{"level":1,"stars":2,"unlocked":true}]},)"
         R"("loginBonusData":{"numLogins":3},"currencies":{"currencies":[{"currencyId":1,"amount":9}]}})",
         {"items"}},
        {"records present, inner lists missing or null",
         R"({"dataProtectionSettings":{},"worldMapLevels":{"levels":null},"loginBonusData":{},"currencies":{},"items":{}})",
         {}},
        {"records of the wrong kind",
         R"({"dataProtectionSettings":[],"worldMapLevels":null,"loginBonusData":3,)"
         R"("currencies":"x","items":{"items":[5,{"itemId":2}]}})",
         {"dataProtectionSettings", "worldMapLevels", "loginBonusData", "currencies"}},
        {"an empty object",
         "{}",
         {"dataProtectionSettings", "worldMapLevels", "loginBonusData", "currencies", "items"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto parsed = GameStateData::FromJsonText(c.text);
        ASSERT_TRUE(parsed);
        EXPECT_EQ(parsed->repaired, c.repaired);
        // Whatever was missing, the next save writes all five records.
        auto again = GameStateData::FromJsonText(parsed->data.ToJsonText());
        ASSERT_TRUE(again);
        EXPECT_TRUE(again->repaired.empty());
    }
    auto old = GameStateData::FromJsonText(cases[0].text);
    EXPECT_EQ(old->data.worldMapLevels.FindByLevel(1)->stars, 2);
    EXPECT_EQ(old->data.loginBonusData.numLogins, 3);
    EXPECT_EQ(old->data.loginBonusData.timeCurrentLogin, 0);
    EXPECT_EQ(old->data.currencies.FindById(1)->amount, 9);
    EXPECT_EQ(old->data.items.Size(), 0u);

    auto odd = GameStateData::FromJsonText(cases[2].text);
    ASSERT_EQ(odd->data.items.Size(), 1u); // the non-object entry is dropped
    EXPECT_EQ(odd->data.items.FindById(2)->amount, 0);
}

TEST(GameStateDataTest, TextThatIsNotAJsonObjectIsUnreadable) {
    for (const char* text : {"", "{\"currencies\":", "[]", "42", "null", "gamestate"})
        EXPECT_FALSE(GameStateData::FromJsonText(text)) << text;
}

class GameStateStoreTest : public ::testing::Test {
protected:
    PreferenceStore prefs;
    GameStateStore store{prefs};
    LogCapture log;
};

TEST_F(GameStateStoreTest, FirstLaunchStartsEmptyAndSaveWritesTheKey) {
    GameStateData state = store.LoadGameState();
    EXPECT_EQ(store.LastOutcome(), GameStateStore::LoadOutcome::FirstLaunch);
    state.loginBonusData.numLogins = 1;
    store.SaveGameState(state);
    EXPECT_EQ(prefs.GetString("gamestate"), state.ToJsonText());
    EXPECT_EQ(store.LoadGameState().loginBonusData.numLogins, 1);
    EXPECT_EQ(store.LastOutcome(), GameStateStore::LoadOutcome::Loaded);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(GameStateStoreTest, ASaveWithoutItemsIsRepairedAndSavedBackWithAllFive) {
    prefs.SetString("gamestate", R"({"currencies":{"currencies":[{"currencyId":1,"amount":42}]}})");
    GameStateData state = store.LoadGameState();
    EXPECT_EQ(store.LastOutcome(), GameStateStore::LoadOutcome::Repaired);
    EXPECT_EQ(state.currencies.FindById(1)->amount, 42);
    store.SaveGameState(state);
    const std::string saved = prefs.GetString("gamestate");
    for (const char* record :
         {"dataProtectionSettings", "worldMapLevels", "loginBonusData", "currencies", "items"})
        EXPECT_NE(saved.find(std::string("\"") + record + "\":{"), std::string::npos) << record;
    EXPECT_TRUE(log.lines.empty()); // a repair is not reported
}

TEST_F(GameStateStoreTest, AnUnreadableTextIsKeptAsideBeforeAnythingOverwritesIt) {
    const std::string file = ::testing::TempDir() + "maz_gamestate_corrupt.json";
    std::remove(file.c_str());
    ASSERT_TRUE(prefs.Open(file));
    const std::string broken = R"({"currencies":{"currencies":[{"currencyId":1,"amo)";
    prefs.SetString("gamestate", broken);
    GameStateData state = store.LoadGameState();
    PreferenceStore onDisk; // the copy reached the file at once
    ASSERT_TRUE(onDisk.Open(file));
    EXPECT_EQ(onDisk.GetString("gamestate.corrupt"), broken);
    EXPECT_EQ(store.LastOutcome(), GameStateStore::LoadOutcome::Corrupt);
    EXPECT_EQ(prefs.GetString("gamestate.corrupt"), broken);
    EXPECT_EQ(state.ToJsonText(), GameStateData().ToJsonText()); // as on a first launch
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("gamestate.corrupt"), std::string::npos);

    store.SaveGameState(state);
    EXPECT_EQ(prefs.GetString("gamestate.corrupt"), broken);
    EXPECT_EQ(prefs.GetString("gamestate"), state.ToJsonText());
}

} // namespace
} // namespace maz
