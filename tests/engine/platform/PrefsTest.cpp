/*
 * Drives PreferenceStore against real files in a scratch folder, with the log captured and the
 * clock pinned. Values go in through the setters, reach the disk with Save, and are read back by a
 * second store, so that what is checked is the file and not the memory of the first store. Damaged
 * files are copied or moved to a name built from the pinned time, which lets the tests predict it.
 * The remaining tests cover paths that are no regular file, writes requested several times,
 * leftovers of an interrupted save, and saves that fail.
 */
#include "engine/platform/Prefs.hpp"

#include "engine/platform/PlatformTestSupport.hpp"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <vector>

namespace maz {
namespace {

using test::LogCapture;
using test::PinnedClock;
using test::ReadFile;
using test::TempFolder;
using test::WriteFile;
namespace fs = std::filesystem;

// Pinned time in whole seconds. It appears in the names of files set aside, so several bad files
// in one test share the same second.
constexpr int64_t kNow = 1700000000;

class PrefsTest : public ::testing::Test {
protected:
    // Member order matters: file is built from folder, so folder must be declared first.
    // Destruction runs backwards, so the folder is removed last.
    TempFolder folder;
    std::string file = folder.File("prefs.json");
    LogCapture log;
    PinnedClock clock{static_cast<double>(kNow)};

    // Expected name of the copy set aside. The suffix is for further bad files within the same
    // second, such as "-1" for the second one.
    std::string Aside(const std::string& suffix = "") const {
        return file + ".corrupt-" + std::to_string(kNow) + suffix;
    }
};

// A lookup of a missing key gives the caller's default, or 0 for GetInt without one, and neither
// Open nor a lookup creates the file.
TEST_F(PrefsTest, EveryTypeRoundTripsThroughTheFile) {
    PreferenceStore store;
    ASSERT_TRUE(store.Open(file)); // no file yet: an empty store
    EXPECT_FALSE(store.HasKey("gamestate"));
    EXPECT_EQ(store.GetInt("PlayerXP"), 0);
    EXPECT_EQ(store.GetInt("PlayerXP", 7), 7);
    EXPECT_FALSE(fs::exists(file));

    // Quotes, a newline and a non-ASCII key inside the value show that the text is escaped on
    // writing and restored unchanged.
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
    // Floats are compared exactly: the short text in the file must parse back to the very same
    // float.
    EXPECT_EQ(loaded.GetFloat("SpeedRun_Level_3"), 0.1f);
    EXPECT_EQ(loaded.GetFloat("Whole"), 2.0f);
    EXPECT_EQ(loaded.GetFloat("Big"), 3.4e38f);
    EXPECT_EQ(loaded.GetFloat("Small"), -1.5e-30f);
    EXPECT_EQ(loaded.GetString("gamestate"), state);
    EXPECT_TRUE(loaded.HasKey("Empty"));
    EXPECT_EQ(loaded.GetString("MusicOn"), "yes");
    // The last type set for MusicOn was string, so asking for it as an int or a float gives the
    // default, as for a missing key.
    EXPECT_EQ(loaded.GetInt("MusicOn", -1), -1);
    EXPECT_EQ(loaded.GetFloat("MusicOn", -1.0f), -1.0f);
    EXPECT_EQ(loaded.GetInt("FirstLaunch"), 3);
    EXPECT_EQ(loaded.GetString("FirstLaunch", "none"), "none");

    // The file is the documented shape, with floats written as they read ("0.1").
    const std::string text = ReadFile(file);
    EXPECT_EQ(text.rfind("{\"int\":{", 0), 0u) << text;
    // The comma shows that the digits stop after 0.1. It also needs another float entry to follow
    // this one in the file.
    EXPECT_NE(text.find("\"SpeedRun_Level_3\":0.1,"), std::string::npos) << text;
    const auto doc = nlohmann::json::parse(text);
    EXPECT_EQ(doc.size(), 3u);
    // MusicOn and FirstLaunch count once each, under their last type. That leaves PlayerXP, Max,
    // Min and FirstLaunch as ints, four floats, and gamestate, Empty and MusicOn as strings.
    EXPECT_EQ(doc["int"].size(), 4u);
    EXPECT_EQ(doc["float"].size(), 4u);
    EXPECT_EQ(doc["string"].size(), 3u);
    EXPECT_TRUE(log.lines.empty());

    PreferenceStore memoryOnly; // no path: Save has nothing to do and succeeds
    memoryOnly.SetInt("a", 1);
    EXPECT_TRUE(memoryOnly.Save());
}

// When the text as a whole cannot be used, Open returns false and moves the file away, so a later
// Save cannot overwrite the player's old data. The binary case passes its length explicitly
// because its first byte is zero and would otherwise end the string.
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
        // Set before Open to show that a failed Open also clears what the store held, instead of
        // mixing old values with a fresh start.
        store.SetInt("stale", 1);
        EXPECT_FALSE(store.Open(file));
        EXPECT_FALSE(store.HasKey("stale"));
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

// Here the JSON is sound and only one part is bad. Open still succeeds and keeps the good entries,
// and the original is copied, not moved: both the file and the copy hold the full content
// afterwards.
TEST(PrefsCorruptTest, BadEntriesAreDroppedOneByOneTheRestLoadsAndTheOriginalIsKept) {
    const struct {
        const char* name;
        std::string bad; // one more member of the file, beside the good entries
    } cases[] = {
        {"unknown section", "\"bool\":{\"a\":true}"},
        {"section not an object", "\"float\":[\"a\"]"},
        {"string in int", "\"int\":{\"a\":\"1\",\"good\":7}"},
        {"fraction in int", "\"int\":{\"a\":1.5,\"good\":7}"},
        {"int out of range", "\"int\":{\"a\":2147483648,\"good\":7}"},
        {"huge int", "\"int\":{\"a\":18446744073709551615,\"good\":7}"},
        {"float out of range", "\"float\":{\"a\":1e39}"},
        {"one key, two types", "\"float\":{\"a\":1}"},
    };
    PinnedClock clock(static_cast<double>(kNow));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::string file = folder.File("prefs.json");
        const std::string aside = file + ".corrupt-" + std::to_string(kNow);
        // A bad member that is itself an "int" section brings its own good entry. Adding the usual
        // int section as well would put the same key into the object twice.
        const bool hasInt = std::string(c.bad).rfind("\"int\"", 0) == 0;
        // For "one key, two types" this gives an int section with good 7 and a 2, the string
        // section, then a float section that names a again.
        const std::string content = std::string("{") + (hasInt ? "" : "\"int\":{\"good\":7,\"a\":2},") +
                                    "\"string\":{\"gamestate\":\"{}\"}," + c.bad + "}";
        WriteFile(file, content);
        LogCapture log;

        PreferenceStore store;
        EXPECT_TRUE(store.Open(file));
        EXPECT_EQ(store.GetInt("good"), 7);
        EXPECT_EQ(store.GetString("gamestate"), "{}");
        // Only in these cases must a be gone. In the others the sound int section also holds an a,
        // so the check does not apply.
        if (hasInt || std::string(c.name) == "one key, two types") {
            EXPECT_FALSE(store.HasKey("a"));
        }
        EXPECT_EQ(ReadFile(file), content); // nothing written yet
        EXPECT_EQ(ReadFile(aside), content);
        EXPECT_EQ(log.Count(LogLevel::Warning), 2); // the entry dropped, the original kept
        EXPECT_EQ(log.Count(LogLevel::Error), 0);

        // Given directly, such a text is refused as a whole.
        PreferenceStore strict;
        // FromJsonText has no file to keep a copy of, so it does not accept a text in part.
        EXPECT_FALSE(strict.FromJsonText(content));
    }
}

TEST_F(PrefsTest, AFolderOrASpecialFileIsNeitherReadNorMoved) {
    fs::create_directories(file);
    PreferenceStore store;
    EXPECT_FALSE(store.Open(file));
    EXPECT_TRUE(fs::is_directory(file));
    // Open drops the path when it refuses such a target. Save then has no file to write and
    // succeeds without touching the folder.
    EXPECT_TRUE(store.Path().empty()); // this run keeps its values in memory
    store.SetInt("a", 1);
    EXPECT_TRUE(store.Save());
    EXPECT_TRUE(fs::is_directory(file));

    const std::string fifo = folder.File("fifo.json");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    PreferenceStore piped; // would wait forever for a writer if it opened the FIFO to read
    EXPECT_FALSE(piped.Open(fifo));
    EXPECT_EQ(fs::status(fifo).type(), fs::file_type::fifo);
    PreferenceStore device;
    EXPECT_FALSE(device.Open("/dev/zero"));
    // One error for each of the three refused paths: the folder, the FIFO and the device.
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
    for (const auto& entry : fs::directory_iterator(folder.Path()))
        EXPECT_EQ(entry.path().string().find("corrupt"), std::string::npos) << entry.path();
}

// Each Open moves the bad file away, so the next round can write a new one. All eight fall into
// the same pinned second, so age has to be told from more than the time in the name. Five copies
// stay, and 0 to 2 are gone.
TEST_F(PrefsTest, OnlyTheNewestFewUnreadableFilesAreKept) {
    for (int i = 0; i < 8; ++i) {
        WriteFile(file, "bad " + std::to_string(i));
        PreferenceStore store;
        EXPECT_FALSE(store.Open(file));
    }
    std::vector<std::string> kept;
    for (const auto& entry : fs::directory_iterator(folder.Path()))
        if (entry.path().filename().string().rfind("prefs.json.corrupt-", 0) == 0)
            kept.push_back(ReadFile(entry.path().string()));
    // Directory order is unspecified, so the contents are sorted before they are compared.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"bad 3", "bad 4", "bad 5", "bad 6", "bad 7"}));
}

TEST_F(PrefsTest, SafePointsOfOneFrameAreOneWriteThatCarriesEveryWritersValues) {
    const std::string trace = folder.File("trace.txt");
    PreferenceStore::SetSaveTrace(trace);
    PreferenceStore store;
    store.Open(file);
    int state = 1;
    // The writer captures state by reference and runs when the store saves, not when a save is
    // requested. That is why the single write carries 2, although the first request was made while
    // state was 1.
    const int writer = store.AddWriter([&] { store.SetInt("state", state); });
    EXPECT_TRUE(store.SaveIfRequested()); // nothing asked: nothing written
    EXPECT_FALSE(fs::exists(file));

    store.RequestSave();
    state = 2;
    store.RequestSave();
    EXPECT_TRUE(store.SaveRequested());
    EXPECT_TRUE(store.SaveIfRequested());
    EXPECT_FALSE(store.SaveRequested());
    EXPECT_TRUE(store.SaveIfRequested()); // the request was used up
    PreferenceStore onDisk;
    onDisk.Open(file);
    EXPECT_EQ(onDisk.GetInt("state"), 2);

    // Once removed, the writer no longer runs, so this Save writes the stored 2 again and the new
    // value 3 never reaches the file.
    store.RemoveWriter(writer);
    state = 3;
    ASSERT_TRUE(store.Save());
    onDisk.Open(file);
    EXPECT_EQ(onDisk.GetInt("state"), 2);
    // The trace setting is static and would otherwise carry over into stores of later tests.
    PreferenceStore::SetSaveTrace("");

    // The trace names each write's text before and after it, and that text is the file's.
    const std::string hash = PreferenceStore::TextHash(ReadFile(file));
    const std::string lines = ReadFile(trace);
    // Two writes happened, one from SaveIfRequested and one from Save, with two lines each.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 4) << lines;
    EXPECT_NE(lines.rfind("saved " + hash + "\n"), std::string::npos) << lines;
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
    // The same store opens the bad file this time, after it had loaded a good one. The earlier
    // copy must not be overwritten, so the new one goes to the name ending in -1.
    EXPECT_FALSE(reloaded.Open(file));
    EXPECT_EQ(ReadFile(Aside()), "first bad");
    EXPECT_EQ(ReadFile(Aside("-1")), "second bad");
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

// A save writes a temp file first and then renames it over the real one. A half-written temp file
// must therefore be ignored by Open, without a log line, and replaced by the next Save.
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

// A failed Save keeps the new value in memory and the store dirty, so that a later Save can try
// again.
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
    // A missing folder looks like a missing file to Open, so it succeeds with an empty store. Only
    // Save fails, and it does not create the folders.
    EXPECT_TRUE(lost.Open(nowhere));
    lost.SetInt("PlayerLevel", 3);
    EXPECT_FALSE(lost.Save());
    EXPECT_FALSE(fs::exists(folder.File("no")));
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

} // namespace
} // namespace maz
