#include "engine/platform/Prefs.hpp"

#include "engine/platform/PlatformTestSupport.hpp"

#include <climits>
#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace maz {
namespace {

using test::LogCapture;
using test::PinnedClock;
using test::ReadFile;
using test::TempFolder;
using test::WriteFile;
namespace fs = std::filesystem;

constexpr int64_t kNow = 1700000000;

class PrefsTest : public ::testing::Test {
protected:
    TempFolder folder;
    std::string file = folder.File("prefs.json");
    LogCapture log;
    PinnedClock clock{static_cast<double>(kNow)};

    std::string Aside(const std::string& suffix = "") const {
        return file + ".corrupt-" + std::to_string(kNow) + suffix;
    }
};

TEST_F(PrefsTest, EveryTypeRoundTripsThroughTheFile) {
    PreferenceStore store;
    ASSERT_TRUE(store.Open(file)); // no file yet: an empty store
    EXPECT_FALSE(store.HasKey("gamestate"));
    EXPECT_EQ(store.GetInt("PlayerXP"), 0);
    EXPECT_EQ(store.GetInt("PlayerXP", 7), 7);
    EXPECT_FALSE(fs::exists(file));

    const std::string state = "{\"a\":\"quote \\\" and\nnewline\", \"ü\":1}";
    store.SetInt("PlayerXP", -42);
    store.SetInt("Max", INT_MAX);
    store.SetInt("Min", INT_MIN);
    store.SetFloat("SpeedRun_Level_3", 0.1f);
    store.SetFloat("Whole", 2.0f);
    store.SetFloat("Big", 3.4e38f);
    store.SetFloat("Small", -1.5e-30f);
    store.SetString("gamestate", state);
    store.SetString("Empty", "");
    // A key has one type: setting it again with another type replaces it.
    store.SetInt("MusicOn", 1);
    store.SetFloat("MusicOn", 0.5f);
    store.SetString("MusicOn", "yes");
    store.SetString("FirstLaunch", "x");
    store.SetInt("FirstLaunch", 3);
    EXPECT_TRUE(store.Dirty());
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(store.Dirty());

    PreferenceStore loaded;
    ASSERT_TRUE(loaded.Open(file));
    EXPECT_FALSE(loaded.Dirty());
    EXPECT_EQ(loaded.GetInt("PlayerXP"), -42);
    EXPECT_EQ(loaded.GetInt("Max"), INT_MAX);
    EXPECT_EQ(loaded.GetInt("Min"), INT_MIN);
    EXPECT_EQ(loaded.GetFloat("SpeedRun_Level_3"), 0.1f);
    EXPECT_EQ(loaded.GetFloat("Whole"), 2.0f);
    EXPECT_EQ(loaded.GetFloat("Big"), 3.4e38f);
    EXPECT_EQ(loaded.GetFloat("Small"), -1.5e-30f);
    EXPECT_EQ(loaded.GetString("gamestate"), state);
    EXPECT_TRUE(loaded.HasKey("Empty"));
    EXPECT_EQ(loaded.GetString("MusicOn"), "yes");
    EXPECT_EQ(loaded.GetInt("MusicOn", -1), -1);
    EXPECT_EQ(loaded.GetFloat("MusicOn", -1.0f), -1.0f);
    EXPECT_EQ(loaded.GetInt("FirstLaunch"), 3);
    EXPECT_EQ(loaded.GetString("FirstLaunch", "none"), "none");

    // The file is the documented shape, with floats written as they read ("0.1").
    const std::string text = ReadFile(file);
    EXPECT_EQ(text.rfind("{\"int\":{", 0), 0u) << text;
    EXPECT_NE(text.find("\"SpeedRun_Level_3\":0.1,"), std::string::npos) << text;
    const auto doc = nlohmann::json::parse(text);
    EXPECT_EQ(doc.size(), 3u);
    EXPECT_EQ(doc["int"].size(), 4u);
    EXPECT_EQ(doc["float"].size(), 4u);
    EXPECT_EQ(doc["string"].size(), 3u);
    EXPECT_TRUE(log.lines.empty());

    PreferenceStore memoryOnly; // no path: Save has nothing to do and succeeds
    memoryOnly.SetInt("a", 1);
    EXPECT_TRUE(memoryOnly.Save());
}

TEST(PrefsCorruptTest, UnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
    const struct {
        const char* name;
        std::string content;
    } cases[] = {
        {"truncated JSON", "{\"int\":{\"PlayerXP\":1"},
        {"empty file", ""},
        {"binary", std::string("\0\xff\x01", 3)},
        {"trailing garbage", "{} x"},
        {"not an object", "[1,2]"},
        {"unknown section", "{\"bool\":{\"a\":true}}"},
        {"section not an object", "{\"string\":[\"a\"]}"},
        {"string in int", "{\"int\":{\"a\":\"1\"}}"},
        {"fraction in int", "{\"int\":{\"a\":1.5}}"},
        {"int out of range", "{\"int\":{\"a\":2147483648}}"},
        {"number in string", "{\"string\":{\"a\":1}}"},
        {"float out of range", "{\"float\":{\"a\":1e39}}"},
        {"one key, two types", "{\"int\":{\"a\":1},\"string\":{\"a\":\"x\"}}"},
    };
    PinnedClock clock(static_cast<double>(kNow));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::string file = folder.File("prefs.json");
        const std::string aside = file + ".corrupt-" + std::to_string(kNow);
        WriteFile(file, c.content);
        LogCapture log;

        PreferenceStore store;
        store.SetInt("stale", 1);
        EXPECT_FALSE(store.Open(file));
        EXPECT_FALSE(store.HasKey("stale"));
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_FALSE(fs::exists(file));
        EXPECT_EQ(ReadFile(aside), c.content);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.lines[0].first, LogLevel::Warning);
        EXPECT_NE(log.lines[0].second.find(aside), std::string::npos) << log.lines[0].second;

        // The same text given directly is refused and changes nothing.
        PreferenceStore kept;
        kept.SetString("gamestate", "keep");
        EXPECT_FALSE(kept.FromJsonText(c.content));
        EXPECT_EQ(kept.GetString("gamestate"), "keep");
    }
}

TEST_F(PrefsTest, FreshStoreSavesWithoutTouchingTheAsideFiles) {
    WriteFile(file, "first bad");
    PreferenceStore store;
    EXPECT_FALSE(store.Open(file));
    store.SetString("gamestate", "new game");
    ASSERT_TRUE(store.Save());

    PreferenceStore reloaded;
    EXPECT_TRUE(reloaded.Open(file));
    EXPECT_EQ(reloaded.GetString("gamestate"), "new game");
    EXPECT_EQ(ReadFile(Aside()), "first bad");

    // A second bad file within the same second gets its own name.
    WriteFile(file, "second bad");
    EXPECT_FALSE(reloaded.Open(file));
    EXPECT_EQ(ReadFile(Aside()), "first bad");
    EXPECT_EQ(ReadFile(Aside("-1")), "second bad");
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

TEST_F(PrefsTest, CrashBeforeTheRenameLeavesThePreviousFileInForce) {
    PreferenceStore store;
    store.Open(file);
    store.SetString("gamestate", "saved");
    store.SetInt("PlayerLevel", 4);
    ASSERT_TRUE(store.Save());
    // An earlier run died after writing part of the temp file and before renaming it.
    WriteFile(file + ".tmp", "{\"int\":{\"PlayerLevel\":99},\"str");

    PreferenceStore next;
    EXPECT_TRUE(next.Open(file));
    EXPECT_EQ(next.GetString("gamestate"), "saved");
    EXPECT_EQ(next.GetInt("PlayerLevel"), 4);
    EXPECT_TRUE(log.lines.empty());

    next.SetInt("PlayerLevel", 5);
    ASSERT_TRUE(next.Save());
    EXPECT_FALSE(fs::exists(file + ".tmp"));
    PreferenceStore after;
    after.Open(file);
    EXPECT_EQ(after.GetInt("PlayerLevel"), 5);
    EXPECT_EQ(after.GetString("gamestate"), "saved");
}

TEST_F(PrefsTest, FailedSaveIsReportedAndLeavesTheDiskAsItWas) {
    PreferenceStore store;
    store.Open(file);
    store.SetInt("PlayerLevel", 1);
    ASSERT_TRUE(store.Save());
    const std::string before = ReadFile(file);

    // The temp file cannot be created (a folder is in its way).
    fs::create_directories(file + ".tmp/blocker");
    store.SetInt("PlayerLevel", 2);
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(ReadFile(file), before);
    EXPECT_TRUE(store.Dirty());
    EXPECT_EQ(store.GetInt("PlayerLevel"), 2);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);

    // The folder does not exist at all.
    const std::string nowhere = folder.File("no/such/folder/prefs.json");
    PreferenceStore lost;
    EXPECT_TRUE(lost.Open(nowhere));
    lost.SetInt("PlayerLevel", 3);
    EXPECT_FALSE(lost.Save());
    EXPECT_FALSE(fs::exists(folder.File("no")));
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

} // namespace
} // namespace maz
