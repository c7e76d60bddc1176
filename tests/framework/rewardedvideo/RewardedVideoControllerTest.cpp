/*
 * Checks when a rewarded video controller announces a reward and what it asks of the ad SDK. A
 * caller names a key, which the settings map to a placement name. With no video available the
 * reward event goes out at once. With one available the SDK is told to show it, and the reward
 * waits for the SDK's rewarded callback. The tests play the ad network by setting the fake's
 * availability and calling its callbacks by hand.
 */
#include <gtest/gtest.h>

#include "engine/platform/Log.hpp"
#include "engine/sdk/IRewardedVideoSdk.hpp"
#include "framework/messaging/MessageBuses.hpp"
#include "framework/rewardedvideo/RewardedVideoController.hpp"
#include "framework/rewardedvideo/RewardedVideoMessages.hpp"
#include "framework/support/EventLog.hpp"

namespace maz {
namespace {

class FakeVideoSdk : public IRewardedVideoSdk {
public:
    void Validate() override { calls.push_back("validate"); }
    void Init(const std::string& appKey, const std::string& unit) override {
        calls.push_back("init " + appKey + " " + unit);
    }
    // Not recorded in calls, so a test can expect an empty list even if the controller asks for
    // availability.
    bool IsAvailable() const override { return available; }
    void Show(const std::string& placementName) override { calls.push_back("show " + placementName); }
    void OnPause(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }

    bool available = false;
    std::vector<std::string> calls;
};

class RewardedVideoControllerTest : public ::testing::Test {
protected:
    RewardedVideoControllerTest() {
        // Quiet mode is set on Log as a whole and would outlast the test, so the destructor
        // switches it off again.
        Log::SetQuiet(true);
        settings.appKey = "key";
        // Each pair holds the key that callers use and the placement name that the SDK and the
        // events see.
        settings.placements = {{"worldmap.health", "Health"}, {"matchover.turns", "Turns"}};
        log.Listen<RewardedVideoRewardedEvent>([](const auto& e) {
            return "rewarded " + e.placement.placementName + "/" + e.placement.rewardName + "/" +
                   std::to_string(e.placement.rewardAmount);
        });
        controller.Initialize();
        // Drops what Initialize recorded, so each test sees only the calls it causes itself.
        sdk.calls.clear();
    }
    ~RewardedVideoControllerTest() override { Log::SetQuiet(false); }

    MessageBuses buses;
    RewardedVideoSettings settings;
    FakeVideoSdk sdk;
    // The controller is built from settings before the constructor body fills them in; Initialize
    // runs after that.
    RewardedVideoController controller{buses.eventBus, settings, sdk};
    test::EventLog log{buses.eventDispatcher};
};

TEST_F(RewardedVideoControllerTest, WithoutAVideoTheRewardIsGrantedAtOnce) {
    controller.ShowRewardedVideo("worldmap.health");
    // No network has reported, so the reward name is empty and the amount is 0, which leaves
    // Health//0.
    EXPECT_EQ(log.lines, std::vector<std::string>{"rewarded Health//0"});
    EXPECT_TRUE(sdk.calls.empty());
    // A reward granted without a video does not advance the transaction counter.
    EXPECT_EQ(controller.TransactionIdCounter(), 0);
}

TEST_F(RewardedVideoControllerTest, WithAVideoOnlyTheNetworksRewardIsAnnounced) {
    sdk.available = true;
    controller.ShowRewardedVideo("matchover.turns");
    controller.ShowRewardedVideo("worldmap.health");
    EXPECT_EQ(sdk.calls, (std::vector<std::string>{"show Turns", "show Health"}));
    EXPECT_TRUE(log.lines.empty()); // nothing until the network reports; closing sends nothing
    // Neither closing the video nor a failure to show it earns a reward.
    sdk.callbacks.closed();
    sdk.callbacks.showFailed("Health", "no fill");
    EXPECT_TRUE(log.lines.empty());
    // The reward name and amount come from the network's report and not from the settings.
    sdk.callbacks.rewarded("Health", "lives", 5);
    EXPECT_EQ(log.lines, std::vector<std::string>{"rewarded Health/lives/5"});
    ASSERT_TRUE(controller.CurrentTransaction());
    // Two videos were shown, so the current transaction has id 2.
    EXPECT_EQ(controller.CurrentTransaction()->transactionId, 2);
}

TEST_F(RewardedVideoControllerTest, AnUnknownKeyOnlyWarns) {
    std::vector<std::string> warnings;
    Log::SetSink([&](LogLevel level, std::string_view line) {
        // The line arrives as a view, so it is copied into a string that can be kept after the
        // call.
        if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
    controller.ShowRewardedVideo("loginbonus.double");
    // The sink refers to the local warnings vector, so it is removed before that vector goes out
    // of scope.
    Log::SetSink({});
    // No video is available here either, yet an unknown key does not get the reward that a known
    // key would be granted.
    EXPECT_TRUE(log.lines.empty());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("loginbonus.double"), std::string::npos);
}

// Does without the fixture, whose constructor already initialises the controller and clears the
// calls this test wants to see.
TEST(RewardedVideoInitTest, InitialisesTheRewardedUnitWithTheAppKeyAndPassesPauses) {
    MessageBuses buses;
    RewardedVideoSettings settings = RewardedVideoSettings::Defaults();
    FakeVideoSdk sdk;
    RewardedVideoController controller(buses.eventBus, settings, sdk);
    controller.Initialize();
    controller.OnApplicationPause(true);
    controller.OnApplicationPause(false);
    // Validation comes before init, and the pause flag is passed on as given: true gives pause and
    // false gives resume.
    EXPECT_EQ(sdk.calls,
              (std::vector<std::string>{"validate", "init maz-desktop REWARDED_VIDEO", "pause", "resume"}));
}

} // namespace
} // namespace maz
