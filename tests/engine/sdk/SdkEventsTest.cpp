#include "engine/sdk/DesktopAnalytics.hpp"
#include "engine/sdk/DesktopLocalNotifications.hpp"
#include "engine/sdk/DesktopSocial.hpp"

#include "engine/platform/PlatformTestSupport.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace maz {
namespace {

using nlohmann::json;
using test::LogCapture;
using test::PinnedClock;
using test::ReadFile;
using test::ReadLines;
using test::TempFolder;

constexpr int64_t kNow = 1700000000;

// Reports a malformed line as a test failure. Parsing with exceptions off then yields a discarded
// value, so the result keeps one element per line and the test can go on.
std::vector<json> ParseLines(const std::vector<std::string>& lines) {
    std::vector<json> parsed;
    for (const auto& line : lines) {
        EXPECT_TRUE(json::accept(line)) << line;
        parsed.push_back(json::parse(line, nullptr, false));
    }
    return parsed;
}

TEST(SdkEventsTest, AnalyticsCallsAreAppendedAsJsonLines) {
    TempFolder folder;
    PinnedClock clock(kNow);
    LogCapture log;
    const std::string file = folder.File("analytics.jsonl");
    {
        // The inner scope ends the first run before the next one opens the file.
        DesktopAnalytics analytics(file);
        analytics.Init();
        analytics.ProgressionEvent(ProgressionStatus::Start, "match_007", 0);
        analytics.ProgressionEvent(ProgressionStatus::Complete, "match_007", 120);
        // The quotes and the line break must be escaped in the file, or this event would spread
        // over two lines and break the parsing.
        analytics.ProgressionEvent(ProgressionStatus::Start, "odd \"name\"\non two lines", 1);
        // The file is already complete while the object is alive; nothing waits for the
        // destructor.
        EXPECT_EQ(ReadLines(file), analytics.Lines());
    }
    DesktopAnalytics nextRun(file); // a later run adds to the same file
    nextRun.Init();

    const auto events = ParseLines(ReadLines(file));
    // Two init events, one per run, and three progression events.
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0], json({{"event", "init"}, {"time", kNow}}));
    EXPECT_EQ(events[1]["status"], "start");
    EXPECT_EQ(events[2], json({{"event", "progression"},
                               {"status", "complete"},
                               {"name", "match_007"},
                               {"score", 120},
                               {"time", kNow}}));
    EXPECT_EQ(events[3]["name"], "odd \"name\"\non two lines");
    EXPECT_TRUE(log.lines.empty());

    // No path: kept in memory. A file that cannot be written: kept in memory, said once.
    DesktopAnalytics memory;
    memory.Init();
    EXPECT_EQ(memory.Lines().size(), 1u);
    EXPECT_TRUE(log.lines.empty());
    // The folder "missing" is not there, so writing fails. Both events still stay in memory, and
    // the two failures give a single warning.
    DesktopAnalytics broken(folder.File("missing/analytics.jsonl"));
    broken.Init();
    broken.ProgressionEvent(ProgressionStatus::Start, "match_001", 0);
    EXPECT_EQ(broken.Lines().size(), 2u);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST(SdkEventsTest, SocialCallsAreAppendedAsJsonLines) {
    TempFolder folder;
    PinnedClock clock(kNow);
    const std::string file = folder.File("social.jsonl");
    DesktopSocial social(file);
    bool ready = false;
    EXPECT_FALSE(social.IsInitialized());
    // The callback runs before Init returns, and it must already see the initialised state.
    social.Init([&] { ready = social.IsInitialized(); });
    EXPECT_TRUE(ready);
    social.ActivateApp();
    social.LogEvent("level_finished", 0.1f, 3);

    const auto events = ParseLines(ReadLines(file));
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[1]["event"], "activate_app");
    // The float 0.1f has to be written as 0.1: widened to a double it would read about
    // 0.1000000015 and differ from the value expected here. The level number ends up inside
    // "params".
    EXPECT_EQ(events[2], json({{"event", "app_event"},
                               {"name", "level_finished"},
                               {"valueToSum", 0.1},
                               {"params", {{"level", 3}}},
                               {"time", kNow}}));
}

TEST(SdkEventsTest, NotificationSentThenCancelledLeavesNothingPending) {
    TempFolder folder;
    PinnedClock clock(kNow, 0);
    LogCapture log;
    const std::string file = folder.File("notifications.json");
    DesktopLocalNotifications notes(file);
    notes.RegisterChannel("androidNotif1", "playreminder", "Reminds you to play", 4);
    const int id = notes.Send("Your bonus is ready", "Come back", kNow + 3600, "icon_login_reminder");

    auto doc = json::parse(ReadFile(file));
    ASSERT_EQ(doc["pending"].size(), 1u);
    EXPECT_EQ(doc["pending"][0]["id"], id);
    EXPECT_EQ(doc["pending"][0]["channel"], "androidNotif1");
    EXPECT_EQ(doc["pending"][0]["fireLocalSeconds"], kNow + 3600);
    EXPECT_EQ(doc["pending"][0]["smallIcon"], "icon_login_reminder");

    notes.Cancel(id);
    EXPECT_TRUE(notes.Pending().empty());
    // After the last cancel the list must still be there as an empty array, not as null.
    EXPECT_EQ(json::parse(ReadFile(file))["pending"], json::array());
    EXPECT_EQ(log.lines.size(), 3u); // the channel, the send, the cancel
}

TEST(SdkEventsTest, PendingNotificationsOutliveTheRunUntilTheyComeDue) {
    TempFolder folder;
    PinnedClock clock(kNow, 0);
    LogCapture log;
    const std::string file = folder.File("notifications.json");
    int cancelled = 0;
    int kept = 0;
    {
        // The first run leaves one entry cancelled and one pending, so the file must show the
        // difference to the next run.
        DesktopLocalNotifications first(file);
        first.RegisterChannel("androidNotif1", "playreminder", "", 4);
        cancelled = first.Send("a", "", kNow + 60, "");
        kept = first.Send("b", "", kNow + 86400, "");
        first.Cancel(cancelled);
    }
    DesktopLocalNotifications second(file);
    ASSERT_EQ(second.Pending().size(), 1u);
    EXPECT_EQ(second.Pending()[0].id, kept);
    EXPECT_EQ(second.Pending()[0].title, "b");
    const int later = second.Send("c", "", kNow + 2 * 86400, "");
    EXPECT_NE(later, cancelled); // ids are never reused, even across runs
    EXPECT_NE(later, kept);

    // The clock lands exactly on the time set for "b", and that already counts as due. The entry
    // "c" lies a day further on and stays.
    Clock::Advance(86400); // "b" is due now: delivered while the game was closed
    DesktopLocalNotifications third(file);
    ASSERT_EQ(third.Pending().size(), 1u);
    EXPECT_EQ(third.Pending()[0].id, later);
    third.Cancel(later);
    EXPECT_EQ(json::parse(ReadFile(file))["pending"], json::array());
}

} // namespace
} // namespace maz
