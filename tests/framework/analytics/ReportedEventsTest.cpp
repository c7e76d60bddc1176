/*
 * Checks two mappings from a level number, one to what analytics reports and one to a social SDK
 * event name, and then the channel that a notification service registers. The mappings are static
 * functions and need no set-up. The channel test builds the service on a recording fake and reads
 * back what the fake received.
 */
#include "framework/analytics/AnalyticsService.hpp"
#include "framework/analytics/AppEventsReporter.hpp"
#include "framework/notifications/NotificationService.hpp"
#include "framework/support/FakeSdks.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace maz;

// Which world-map levels reach analytics: every level up to 25, then every fifth.
TEST(ReportedEventsTest, AnalyticsReportsTheFirst25LevelsThenEveryFifth) {
    struct Case {
        int level;
        bool reported;
    };
    for (Case c : {Case{1, true},
                   {24, true},
                   {25, true},
                   {26, false},
                   {29, false},
                   {30, true},
                   {31, false},
                   {35, true},
                   {100, true},
                   {101, false}})
        EXPECT_EQ(AnalyticsService::IsReportedLevel(c.level), c.reported) << "level " << c.level;
    // The number is padded with zeros to three digits, so 7 becomes 007.
    EXPECT_EQ(AnalyticsService::ProgressionName("worldMapLevel_", 7), "worldMapLevel_007");
}

// The social SDK's event for each of the first five completed levels, and none after.
TEST(ReportedEventsTest, EachEarlyLevelHasItsOwnSocialEvent) {
    const char* names[] = {"fb_mobile_complete_registration", "fb_mobile_tutorial_completion",
                           "fb_mobile_add_to_cart", "fb_mobile_add_to_wishlist", "fb_mobile_level_achieved"};
    for (int level = 1; level <= 5; ++level)
        EXPECT_EQ(AppEventsReporter::AppEventName(level), names[level - 1]) << "level " << level;
    // Both neighbours of the range 1 to 5 give an empty name.
    EXPECT_EQ(AppEventsReporter::AppEventName(0), "");
    EXPECT_EQ(AppEventsReporter::AppEventName(6), "");
}

TEST(ReportedEventsTest, TheReminderChannelIsRegisteredOnceWithItsName) {
    test::FakeNotifications notifications;
    NotificationService service(notifications);
    // A wrong count ends the test here, so index 0 below is not read from an empty list.
    ASSERT_EQ(notifications.channelNames.size(), 1u);
    EXPECT_EQ(notifications.channelNames[0], "playreminder");
    EXPECT_EQ(notifications.channels[0], "androidNotif1/4");
}
