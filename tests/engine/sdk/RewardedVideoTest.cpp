/*
 * Drives DesktopRewardedVideo through configuring, initialising, showing and updating, and
 * compares the callbacks it sends with an expected list. Record turns each callback into a line of
 * text, so one vector shows both the order and the arguments. Time passes only through the Update
 * calls, which lets the tests stop just before a video ends. The last test covers the setting text
 * that picks the mode.
 */
#include "engine/sdk/DesktopRewardedVideo.hpp"

#include "engine/platform/PlatformTestSupport.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace maz {
namespace {

using Events = std::vector<std::string>;

// Writes every callback down, in the order it arrives.
Events& Record(IRewardedVideoSdk& sdk, Events& events) {
    // Each callback keeps its own copy of add, but all copies refer to the same vector, which must
    // therefore outlive the last callback.
    auto add = [&events](std::string e) { events.push_back(std::move(e)); };
    sdk.callbacks.opened = [add] { add("opened"); };
    sdk.callbacks.clicked = [add] { add("clicked"); };
    sdk.callbacks.closed = [add] { add("closed"); };
    sdk.callbacks.started = [add] { add("started"); };
    sdk.callbacks.ended = [add] { add("ended"); };
    sdk.callbacks.availabilityChanged = [add](bool on) { add(on ? "available" : "unavailable"); };
    sdk.callbacks.rewarded = [add](const std::string& placement, const std::string& reward, int amount) {
        add("rewarded " + placement + " " + reward + " " + std::to_string(amount));
    };
    sdk.callbacks.showFailed = [add](const std::string& placement, const std::string& reason) {
        add("failed " + placement + ": " + reason);
    };
    return events;
}

class RewardedVideoTest : public ::testing::Test {
protected:
    // Declared before the video, so logging is already captured when the video is built.
    test::LogCapture log;
    DesktopRewardedVideo video;
    Events events;
};

TEST_F(RewardedVideoTest, PlayingVideoRewardsOnlyAfterItsGameTime) {
    // Recording starts before Init, otherwise the "available" event would be missed.
    Record(video, events);
    ASSERT_TRUE(video.Configure("play:2.5"));
    EXPECT_FALSE(video.IsAvailable()); // nothing before Init
    video.Init("app-key", "rewarded-unit");
    EXPECT_TRUE(video.IsAvailable());
    video.Show("DoubleCoins");
    EXPECT_EQ(events, (Events{"available", "opened", "started"}));

    constexpr float frame = 1.0f / 60.0f;
    for (int i = 0; i < 149; ++i)
        video.Update(frame); // 2.483 s
    EXPECT_EQ(events.size(), 3u);
    EXPECT_TRUE(video.IsPlaying());
    video.Update(frame); // the frame that reaches 2.5 s
    EXPECT_EQ(events,
              (Events{"available", "opened", "started", "ended", "rewarded DoubleCoins reward 1", "closed"}));
    // A long step after the end must not pay the reward a second time.
    video.Update(10.0f);
    EXPECT_EQ(events.size(), 6u);

    // Ready for the next one, which pays what it is set to.
    video.SetReward("coins", 50);
    video.Show("Chest");
    video.Update(2.5f);
    // Six events came from the first video; "opened", "started" and "ended" take 6 to 8, which
    // puts the reward at index 9.
    EXPECT_EQ(events.at(9), "rewarded Chest coins 50");
    video.SetNoVideo();
    EXPECT_EQ(events.back(), "unavailable");
    EXPECT_FALSE(video.IsAvailable());
}

TEST_F(RewardedVideoTest, PauseStopsTheVideoAndASecondShowIsRefused) {
    video.SetPlays(2.0);
    video.Init("k", "u");
    Record(video, events);
    video.Show("A");
    video.Show("B");
    EXPECT_EQ(events, (Events{"opened", "started", "failed B: a video is already showing"}));
    video.Update(1.0f);
    video.OnPause(true);
    // These five seconds must not count: 1.0 + 0.9 leaves the two-second video unfinished, and the
    // last 0.1 completes it.
    video.Update(5.0f);
    video.OnPause(false);
    video.Update(0.9f);
    EXPECT_EQ(events.size(), 3u);
    video.Update(0.1f);
    EXPECT_EQ(events.at(4), "rewarded A reward 1");
}

TEST_F(RewardedVideoTest, NoVideoModeIsNeverAvailable) {
    Record(video, events);
    ASSERT_TRUE(video.Configure("none"));
    video.Init("k", "u");
    EXPECT_FALSE(video.IsAvailable());
    video.Show("DoubleCoins");
    video.Update(100.0f);
    // The failed show is the sole event: Init announces nothing in this mode, and the long update
    // neither plays nor pays.
    EXPECT_EQ(events, (Events{"failed DoubleCoins: no video available"}));
}

TEST_F(RewardedVideoTest, SettingTextChoosesTheModeAndBadTextKeepsTheOld) {
    const struct {
        const char* text;
        bool ok;
        bool plays;
        double seconds;
    } cases[] = {
        {"none", true, false, 0.0},     {"play:2.5", true, true, 2.5},  {"play:0", true, true, 0.0},
        {"play:", false, true, 9.0},    {"play:-1", false, true, 9.0},  {"play:abc", false, true, 9.0},
        {"play:1,5", false, true, 9.0}, {"play:inf", false, true, 9.0}, {"NONE", false, true, 9.0},
        {"video", false, true, 9.0},    {"", false, true, 9.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Nine seconds occurs in no text, so a rejected text is recognised by the mode still
        // holding 9.
        video.SetPlays(9.0);
        // The log is shared by all cases, so the count is compared with the one before: a rejected
        // text adds exactly one warning, an accepted one adds none.
        const size_t warningsBefore = static_cast<size_t>(log.Count(LogLevel::Warning));
        EXPECT_EQ(video.Configure(c.text), c.ok);
        EXPECT_EQ(video.CurrentMode().plays, c.plays);
        EXPECT_EQ(video.CurrentMode().seconds, c.seconds);
        EXPECT_EQ(static_cast<size_t>(log.Count(LogLevel::Warning)), warningsBefore + (c.ok ? 0 : 1));
    }
}

} // namespace
} // namespace maz
