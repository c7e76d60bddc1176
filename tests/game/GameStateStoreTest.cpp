/*
 * Checks how game state turns into JSON text and back, and how the store keeps that text under the
 * "gamestate" preference key. The data tests call FromJsonText directly and look at three results:
 * no value at all for unreadable text, `repaired` for records that had to be replaced whole, and
 * `repairs` for single values that were corrected. The store tests put a PreferenceStore
 * underneath, load and save through it, and read LastOutcome after a load to see which path was
 * taken. Clock and Log are shared by the whole process, so a test that changes them puts them back
 * at its end.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/platform/Clock.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Prefs.hpp"
#include "game/GameStateStore.hpp"

namespace maz {
namespace {

// Captures the log while a test runs.
class LogCapture {
public:
    // The sink captures `this`, so the object must stay where it was built for as long as the sink
    // is set. Each line is copied into a string because a string_view does not own its text.
    LogCapture() {
        Log::SetQuiet(true);
        Log::SetSink([this](LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    // Replacing the sink first drops the lambda that points at this object, before `lines` is
    // destroyed.
    ~LogCapture() {
        Log::SetSink({});
        Log::SetQuiet(false);
    }
    std::vector<std::string> lines;
};

// Compared character by character, so record order, field order and the lack of spaces are all
// part of the saved format. It has to match the state built by hand in the first test: a change to
// one needs the same change in the other.
const std::string FullText =
    R"({"dataProtectionSettings":{"settings":[{"serviceId":2,"isChecked":false}]},)"
    R"("worldMapLevels":{"levels":[{"level":1,"stars":3,"unlocked":true},{"level":2,"stars":0,"unlocked":true}]},)"
    R"("loginBonusData":{"timeLastCollected":10,"timeCurrentLogin":20,"timePreviousLogin":5,"numLogins":2,"notificationId":7},)"
    R"("currencies":{"currencies":[{"currencyId":2,"amount":5},{"currencyId":1,"amount":250}]},)"
    R"("items":{"items":[{"itemId":1,"amount":4}]}})";

TEST(GameStateDataTest, WritesTheFiveRecordsInOrderAndReadsThemBack) {
    GameStateData state;
    // Analytics is the service written as "serviceId":2 in FullText.
    state.dataProtectionSettings.SetChecked(DataProtectionServiceId::Analytics, false);
    state.worldMapLevels.Add(WorldMapLevel(1, 3));
    state.worldMapLevels.Add(WorldMapLevel(2, 0));
    // Filled by position, in the order in which the fields are written: collected 10, current
    // login 20, previous login 5, two logins, notification 7.
    state.loginBonusData = {10, 20, 5, 2, 7};
    // Currency 2 goes in before currency 1, and the text lists them the same way. Sorting by id on
    // save would break the comparison.
    state.currencies.Add(CurrencyQuantity(2, 5));
    state.currencies.Add(CurrencyQuantity(1, 250));
    state.items.Add(ItemQuantity(1, 4));
    EXPECT_EQ(state.ToJsonText(), FullText);

    // Reading the text and writing it again must give the same text, which catches a field that is
    // written but not read.
    auto parsed = GameStateData::FromJsonText(FullText);
    ASSERT_TRUE(parsed);
    EXPECT_TRUE(parsed->repaired.empty());
    EXPECT_EQ(parsed->data.ToJsonText(), FullText);
}

// Empty collections are still written, as empty arrays inside their records, and the login record
// is written with zeros. A new save therefore has the same five keys as a full one.
TEST(GameStateDataTest, ANewStateIsFiveEmptyRecords) {
    EXPECT_EQ(
        GameStateData().ToJsonText(),
        R"({"dataProtectionSettings":{"settings":[]},"worldMapLevels":{"levels":[]},)"
        R"("loginBonusData":{"timeLastCollected":0,"timeCurrentLogin":0,"timePreviousLogin":0,"numLogins":0,"notificationId":0},)"
        R"("currencies":{"currencies":[]},"items":{"items":[]}})");
}

// Each row gives a text and the records that must be reported as rebuilt. A record is listed when
// it is absent or is not an object. An object with missing or null contents is accepted and not
// listed, as the second row shows.
TEST(GameStateDataTest, MissingPartsKeepTheirDefaults) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> repaired;
    };
    // In the third row "items" is a proper object with a list, so it is not named although one of
    // its entries is the bare number 5. The other four records are an array, a null, a number and
    // a string, and all four are named.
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
        // Vectors compare in order, so the names must come in the order in which the records are
        // saved, not merely be present.
        EXPECT_EQ(parsed->repaired, c.repaired);
        // Whatever was missing, the next save writes all five records.
        auto again = GameStateData::FromJsonText(parsed->data.ToJsonText());
        ASSERT_TRUE(again);
        EXPECT_TRUE(again->repaired.empty());
    }
    // The rows are picked by index here and again below for cases[2], so a new row belongs at the
    // end of the table, or these indexes must move with it.
    auto old = GameStateData::FromJsonText(cases[0].text);
    EXPECT_EQ(old->data.worldMapLevels.FindByLevel(1)->stars, 2);
    EXPECT_EQ(old->data.loginBonusData.numLogins, 3);
    // The old save gives only numLogins for this record. The other fields fall back to zero one by
    // one, without the record being replaced.
    EXPECT_EQ(old->data.loginBonusData.timeCurrentLogin, 0);
    EXPECT_EQ(old->data.currencies.FindById(1)->amount, 9);
    EXPECT_EQ(old->data.items.Size(), 0u);

    auto odd = GameStateData::FromJsonText(cases[2].text);
    ASSERT_EQ(odd->data.items.Size(), 1u); // the non-object entry is dropped
    // An entry with an id but no amount is kept and counts as zero.
    EXPECT_EQ(odd->data.items.FindById(2)->amount, 0);
}

// Valid JSON is not enough: an array, a number and null parse, yet they give no value, because the
// top level must be an object. The empty object "{}" in the test above is readable, with five
// records to repair.
TEST(GameStateDataTest, TextThatIsNotAJsonObjectIsUnreadable) {
    for (const char* text : {"", "{\"currencies\":", "[]", "42", "null", "gamestate"})
        EXPECT_FALSE(GameStateData::FromJsonText(text)) << text;
}

// `store` is built on `prefs`, so `prefs` has to be declared before it. A test may change the
// stored text through `prefs` directly and then load it through `store`.
class GameStateStoreTest : public ::testing::Test {
protected:
    PreferenceStore prefs;
    GameStateStore store{prefs};
    LogCapture log;
};

// With no key stored, the load gives an empty state and reports FirstLaunch. After one save the
// same store reports Loaded, so the outcome belongs to the latest load.
TEST_F(GameStateStoreTest, FirstLaunchStartsEmptyAndSaveWritesTheKey) {
    GameStateData state = store.LoadGameState();
    EXPECT_EQ(store.LastOutcome(), GameStateStore::LoadOutcome::FirstLaunch);
    state.loginBonusData.numLogins = 1;
    store.SaveGameState(state);
    // The preference holds the JSON text itself, with nothing wrapped around it.
    EXPECT_EQ(prefs.GetString("gamestate"), state.ToJsonText());
    EXPECT_EQ(store.LoadGameState().loginBonusData.numLogins, 1);
    EXPECT_EQ(store.LastOutcome(), GameStateStore::LoadOutcome::Loaded);
    EXPECT_TRUE(log.lines.empty());
}

// Only the currencies record is present, so the other four are filled in. The balance of 42 must
// survive both the repair and the save that follows.
TEST_F(GameStateStoreTest, ASaveWithoutItemsIsRepairedAndSavedBackWithAllFive) {
    prefs.SetString("gamestate", R"({"currencies":{"currencies":[{"currencyId":1,"amount":42}]}})");
    GameStateData state = store.LoadGameState();
    EXPECT_EQ(store.LastOutcome(), GameStateStore::LoadOutcome::Repaired);
    EXPECT_EQ(state.currencies.FindById(1)->amount, 42);
    store.SaveGameState(state);
    const std::string saved = prefs.GetString("gamestate");
    // The search text ends in an opening brace, for example "items":{ in the saved string, so a
    // record written as null or as an array would not match.
    for (const char* record :
         {"dataProtectionSettings", "worldMapLevels", "loginBonusData", "currencies", "items"})
        EXPECT_NE(saved.find(std::string("\"") + record + "\":{"), std::string::npos) << record;
    EXPECT_TRUE(log.lines.empty()); // a repair is not reported
}

TEST_F(GameStateStoreTest, UnreadableTextsAreKeptAsideEachUnderItsOwnKeyBeforeAnythingOverwritesThem) {
    const std::string file = ::testing::TempDir() + "maz_gamestate_corrupt.json";
    // A file left by an earlier run could bring back its own backup keys, and those would shift
    // the names expected below.
    std::remove(file.c_str());
    ASSERT_TRUE(prefs.Open(file));
    // Backup keys end in the clock's whole seconds. Fixing the time makes the name predictable:
    // gamestate.corrupt-1700000000.
    Clock::SetUtc(1700000000.0);
    // Cut off in the middle of a field name, like a save that was not written to its end.
    const std::string broken = R"({"currencies":{"currencies":[{"currencyId":1,"amo)";
    prefs.SetString("gamestate", broken);
    GameStateData state = store.LoadGameState();
    const std::string first = "gamestate.corrupt-1700000000";
    EXPECT_EQ(store.LastBackupKey(), first);
    // A second store reads the same file while the first one is still open. No save has been
    // called yet, so finding the copy here shows that the load itself wrote it out.
    PreferenceStore onDisk; // the copy reached the file at once
    ASSERT_TRUE(onDisk.Open(file));
    EXPECT_EQ(onDisk.GetString(first), broken);
    EXPECT_EQ(store.LastOutcome(), GameStateStore::LoadOutcome::Corrupt);
    EXPECT_EQ(state.ToJsonText(), GameStateData().ToJsonText()); // as on a first launch
    ASSERT_EQ(log.lines.size(), 1u);
    // The log line has to name the backup key, so that the kept text can be found again.
    EXPECT_NE(log.lines[0].find(first), std::string::npos);

    // Saving replaces "gamestate" with the new state and must leave the backup as it was.
    store.SaveGameState(state);
    EXPECT_EQ(prefs.GetString(first), broken);
    EXPECT_EQ(prefs.GetString("gamestate"), state.ToJsonText());

    // A second unreadable text, in the same second, and one stored as a number: each is kept
    // beside the first, which still holds the real progress.
    prefs.SetString("gamestate", "second");
    // The clock has not moved, so the plain key is already taken. The name gets the suffix -1, and
    // the next one -2, instead of replacing the earlier copy.
    store.LoadGameState();
    EXPECT_EQ(store.LastBackupKey(), first + "-1");
    // The value is now a number and not a string. It is still unreadable as a state and is kept as
    // the text "5".
    prefs.SetInt("gamestate", 5);
    store.LoadGameState();
    EXPECT_EQ(store.LastBackupKey(), first + "-2");
    EXPECT_EQ(prefs.GetString(first), broken);
    EXPECT_EQ(prefs.GetString(first + "-1"), "second");
    EXPECT_EQ(prefs.GetString(first + "-2"), "5");

    // Only the newest few are kept.
    for (int i = 0; i < 6; ++i) {
        // One second later on each pass, so these six keys end in 1700000100 to 1700000105 and
        // need no suffix.
        Clock::SetUtc(1700000100.0 + i);
        prefs.SetString("gamestate", "bad " + std::to_string(i));
        store.LoadGameState();
    }
    // Nine backups have been made by now: three in the first second and six here. KeptBackups of
    // them may remain, the newest among them, while the very first has been dropped.
    const auto kept = prefs.KeysWithPrefix("gamestate.corrupt-");
    EXPECT_EQ(kept.size(), static_cast<size_t>(GameStateStore::KeptBackups));
    EXPECT_EQ(prefs.GetString("gamestate.corrupt-1700000105"), "bad 5");
    EXPECT_FALSE(prefs.HasKey(first));
    Clock::UseSystemClock();
    std::remove(file.c_str());
}

// Two kinds of damage are told apart. An entry whose id is bad or already used is dropped, while
// an entry with a good id and a bad value stays and has that value corrected.
TEST(GameStateDataTest, SavedValuesAreCheckedAndEachRepairIsNamed) {
    const std::string text =
        R"({"dataProtectionSettings":{"settings":[{"serviceId":9,"isChecked":true},{"serviceId":2,"isChecked":"no"}]},)"
        R"("worldMapLevels":{"levels":[{"level":-5,"stars":1},{"level":1,"stars":99},{"level":2,"stars":-1},)"
        R"({"level":1,"stars":2},{"level":"3"},{"level":1e30}]},)"
        R"("loginBonusData":{"timeLastCollected":-4,"numLogins":1e30,"timeCurrentLogin":"x","notificationId":7},)"
        R"("currencies":{"currencies":[{"currencyId":1,"amount":-1000},{"currencyId":2,"amount":-3},)"
        R"({"currencyId":3,"amount":1e30},{"currencyId":4,"amount":2147483648},{"currencyId":1,"amount":5},)"
        R"({"currencyId":"x","amount":1},{"currencyId":5,"amount":2.5}]},)"
        R"("items":{"items":[{"itemId":1,"amount":-2},{"itemId":2,"amount":[[[1]]]}]}})";
    auto parsed = GameStateData::FromJsonText(text);
    ASSERT_TRUE(parsed);
    const GameStateData& d = parsed->data;
    // Service 9 is dropped. Service 2 stays, although its isChecked is the string "no", and reads
    // as unchecked.
    ASSERT_EQ(d.dataProtectionSettings.Entries().size(), 1u);
    EXPECT_FALSE(
        d.dataProtectionSettings.IsChecked(DataProtectionServiceId::Analytics)); // the record default
    // Six entries go in and two remain. Level -5, the second level 1, the string "3" and 1e30 are
    // dropped. Of the rest, 99 stars become 3 and -1 becomes 0. The first entry for a level wins,
    // so level 1 does not take the later 2 stars.
    ASSERT_EQ(d.worldMapLevels.Size(), 2u);
    EXPECT_EQ(d.worldMapLevels.FindByLevel(1)->stars, 3);
    EXPECT_EQ(d.worldMapLevels.FindByLevel(2)->stars, 0);
    EXPECT_EQ(d.loginBonusData.timeLastCollected, 0);
    // Numbers too large for an int stop at 2147483647 instead of wrapping round. The same holds
    // for currency 4 below, whose 2147483648 is just one too many.
    EXPECT_EQ(d.loginBonusData.numLogins, 2147483647);
    EXPECT_EQ(d.loginBonusData.timeCurrentLogin, 0);
    EXPECT_EQ(d.loginBonusData.notificationId, 7);
    EXPECT_EQ(d.currencies.FindById(1)->amount, 0);
    EXPECT_EQ(d.currencies.FindById(2)->amount, 0); // lives never below 0
    EXPECT_EQ(d.currencies.FindById(3)->amount, 2147483647);
    EXPECT_EQ(d.currencies.FindById(4)->amount, 2147483647);
    // The fraction is cut off, so 2.5 becomes 2, and this counts as a repair too.
    EXPECT_EQ(d.currencies.FindById(5)->amount, 2);
    // Seven entries less the repeated id 1 and the id "x" leave five. The repeated entry's amount
    // of 5 is not added to the first one.
    EXPECT_EQ(d.currencies.Size(), 5u);
    EXPECT_EQ(d.items.FindById(1)->amount, 0);
    EXPECT_EQ(d.items.FindById(2)->amount, 0);
    // One line per repair, each naming its field.
    const std::vector<std::string> fields = {"dataProtectionSettings.settings[0]",
                                             "dataProtectionSettings.settings[1].isChecked",
                                             "worldMapLevels.levels[0]",
                                             "worldMapLevels.levels[1].stars",
                                             "worldMapLevels.levels[2].stars",
                                             "worldMapLevels.levels[3]",
                                             "worldMapLevels.levels[4]",
                                             "worldMapLevels.levels[5]",
                                             "loginBonusData.timeLastCollected",
                                             "loginBonusData.numLogins",
                                             "loginBonusData.timeCurrentLogin",
                                             "currencies.currencies[0].amount",
                                             "currencies.currencies[1].amount",
                                             "currencies.currencies[2].amount",
                                             "currencies.currencies[3].amount",
                                             "currencies.currencies[4]",
                                             "currencies.currencies[5]",
                                             "currencies.currencies[6].amount",
                                             "items.items[0].amount",
                                             "items.items[1].amount"};
    // Joined into one text, both for the search and to print all the repairs when a check fails.
    std::string all;
    for (const std::string& line : parsed->repairs)
        all += line + "\n";
    // The index in a name is the place in the text that was read, dropped entries included:
    // levels[3] is the second entry for level 1. The order of the lines is not checked.
    for (const std::string& field : fields)
        EXPECT_NE(all.find(field), std::string::npos) << field << "\n" << all;
    // An equal count rules out extra repairs. The input also leaves out `unlocked` and
    // `timePreviousLogin`, so a field that is simply missing must not be reported.
    EXPECT_EQ(parsed->repairs.size(), fields.size()) << all;
    // The repaired state saves as a good one.
    auto again = GameStateData::FromJsonText(d.ToJsonText());
    // Corrected values must themselves pass the checks, or each later load would report repairs
    // again.
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->repairs.empty());
}

} // namespace
} // namespace maz
