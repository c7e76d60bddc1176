/*
 * Checks how stored legal confirmations and per-service switches decide what the analytics and
 * social SDKs receive. The legal service keeps confirmations in the preference store, and the data
 * protection service keeps the switches in a collection. Both reporters consult these while game
 * events arrive over the event bus. The fake SDKs record calls as text, so the expected lists also
 * fix the order of initialisation and events. Many tests depend on whether consent or a switch
 * changes before or after a reporter is built or started.
 */
#include <gtest/gtest.h>

#include "engine/platform/Prefs.hpp"
#include "framework/analytics/AnalyticsService.hpp"
#include "framework/analytics/AppEventsReporter.hpp"
#include "framework/dataprotection/DataProtectionService.hpp"
#include "framework/legal/LegalMessages.hpp"
#include "framework/legal/LegalService.hpp"
#include "framework/messaging/MatchMessages.hpp"
#include "framework/messaging/MessageBuses.hpp"
#include "framework/messaging/WorldMapMessages.hpp"
#include "framework/support/FakeSdks.hpp"

namespace maz {
namespace {

class ConsentTest : public ::testing::Test {
protected:
    void ConfirmBoth() {
        buses.commandBus.Dispatch(ConfirmPrivacyCommand());
        buses.commandBus.Dispatch(ConfirmTermsOfServiceCommand());
    }
    // Sends one level's events in the order of play. When analytics reports the level, they become
    // three calls: start match, complete match and complete worldMapLevel.
    void SendGameEvents(int level) {
        buses.eventBus.Dispatch(MatchStartedEvent(level));
        buses.eventBus.Dispatch(MatchFinishedEvent(level));
        buses.eventBus.Dispatch(WorldMapLevelUnlockedEvent(level, 3));
    }

    MessageBuses buses;
    PreferenceStore prefs;
    // The legal service is given the buses and the preference store, so those members must be
    // declared above it.
    LegalService legal{buses.commandBus, buses.queryBus, buses.eventBus, prefs};
    DataProtectionSettingCollection settings;
    DataProtectionService dataProtection{settings};
    test::FakeAnalytics analyticsSdk;
    test::FakeSocial socialSdk;
};

TEST_F(ConsentTest, ConfirmationsAreStoredAndAnsweredOnTheQueryBus) {
    EXPECT_FALSE(legal.HasConfirmedPrivacy());
    // The legal service answers this query without the test subscribing anything, and a missing
    // confirmation is answered with false, not with a null result.
    EXPECT_TRUE(*buses.queryBus.Query<BooleanResult>(HasConfirmedPrivacyQuery()) == false);
    buses.commandBus.Dispatch(ConfirmPrivacyCommand());
    // A confirmation is stored as the integer 1 under its own key.
    EXPECT_EQ(prefs.GetInt("legal.privacy"), 1);
    EXPECT_TRUE(*buses.queryBus.Query<BooleanResult>(HasConfirmedPrivacyQuery()) == true);
    EXPECT_FALSE(legal.HasConsent()); // both are required
    buses.commandBus.Dispatch(ConfirmTermsOfServiceCommand());
    EXPECT_EQ(prefs.GetInt("legal.tos"), 1);
    EXPECT_TRUE(*buses.queryBus.Query<BooleanResult>(HasConfirmedTermsOfServiceQuery()) == true);
    EXPECT_TRUE(legal.HasConsent());
}

TEST_F(ConsentTest, AStoredValueOtherThanOneIsNoConfirmation) {
    // Only 1 counts as confirmed, so the 2 stored for privacy blocks consent although the terms
    // are accepted.
    prefs.SetInt("legal.privacy", 2);
    prefs.SetInt("legal.tos", 1);
    EXPECT_FALSE(legal.HasConsent());
}

TEST_F(ConsentTest, EverySwitchIsOnUntilTurnedOff) {
    // The settings collection is still empty here, so a switch without an entry reads as on.
    for (auto id : {DataProtectionServiceId::CloudServices, DataProtectionServiceId::Analytics,
                    DataProtectionServiceId::SocialSDK, DataProtectionServiceId::MusicOn})
        EXPECT_TRUE(dataProtection.IsServiceChecked(id));
    // Three calls touch two services, and the second call for SocialSDK reuses its entry, which is
    // why two entries are expected below.
    dataProtection.SetServiceChecked(DataProtectionServiceId::SocialSDK, false);
    dataProtection.SetServiceChecked(DataProtectionServiceId::SocialSDK, true);
    dataProtection.SetServiceChecked(DataProtectionServiceId::Analytics, false);
    EXPECT_FALSE(dataProtection.IsServiceChecked(DataProtectionServiceId::Analytics));
    ASSERT_EQ(settings.Entries().size(), 2u); // first set order, updated in place
    EXPECT_EQ(settings.Entries()[0].serviceId, DataProtectionServiceId::SocialSDK);
}

TEST_F(ConsentTest, AnalyticsReportsTheFilteredLevelsOnceConsentIsStored) {
    ConfirmBoth();
    AnalyticsService analytics(buses.eventDispatcher, dataProtection, legal, analyticsSdk);
    for (int level : {7, 26, 30})
        SendGameEvents(level);
    // Level 26 is above 25 and not a multiple of five, so it leaves no trace. Levels 7 and 30 give
    // three calls each after a single init.
    EXPECT_EQ(analyticsSdk.calls,
              (std::vector<std::string>{"init", "start match_007 7", "complete match_007 7",
                                        "complete worldMapLevel_007 7", "start match_030 30",
                                        "complete match_030 30", "complete worldMapLevel_030 30"}));
    EXPECT_EQ(AnalyticsService::ProgressionName("match_", 120), "match_120");
}

TEST_F(ConsentTest, AnalyticsSendsNothingNotEvenItsInitBeforeBothConfirmations) {
    AnalyticsService analytics(buses.eventDispatcher, dataProtection, legal, analyticsSdk);
    buses.commandBus.Dispatch(ConfirmPrivacyCommand());
    // These events arrive with only one of the two confirmations stored. They are dropped, not
    // queued: the list further down starts with level 2.
    SendGameEvents(1);
    EXPECT_TRUE(analyticsSdk.calls.empty());
    buses.commandBus.Dispatch(ConfirmTermsOfServiceCommand()); // consent during the run starts it
    SendGameEvents(2);
    EXPECT_EQ(analyticsSdk.calls,
              (std::vector<std::string>{"init", "start match_002 2", "complete match_002 2",
                                        "complete worldMapLevel_002 2"}));
}

TEST_F(ConsentTest, AnalyticsReadsItsSwitchOnceAtCreation) {
    ConfirmBoth();
    // The switch has to be off before the service is constructed, because that is when it is read.
    // Switching it on afterwards does not wake this instance.
    dataProtection.SetServiceChecked(DataProtectionServiceId::Analytics, false);
    AnalyticsService analytics(buses.eventDispatcher, dataProtection, legal, analyticsSdk);
    dataProtection.SetServiceChecked(DataProtectionServiceId::Analytics, true); // next launch only
    SendGameEvents(1);
    EXPECT_TRUE(analyticsSdk.calls.empty());
}

TEST_F(ConsentTest, AppEventsWaitForConsentThenActivateAndReportLevelsOneToFive) {
    AppEventsReporter reporter(buses.eventDispatcher, legal, socialSdk);
    // The service is assigned before Start, since a reporter started without one stays idle.
    reporter.dataProtectionService = &dataProtection;
    reporter.Start();
    reporter.OnResume();
    // This unlock comes before consent and is lost; no level 1 event shows up later.
    buses.eventBus.Dispatch(WorldMapLevelUnlockedEvent(1, 3));
    EXPECT_TRUE(socialSdk.calls.empty());

    ConfirmBoth();
    // Storing the second confirmation is enough to begin initialisation, with no further call to
    // Start.
    EXPECT_EQ(socialSdk.calls, std::vector<std::string>{"init"});
    // The first activate follows the end of the SDK's initialisation. Levels 3 and 5 then map to
    // their events, 6 has none, and the second activate comes from the resume.
    socialSdk.CompleteInit();
    for (int level : {3, 5, 6})
        buses.eventBus.Dispatch(WorldMapLevelUnlockedEvent(level, 3));
    reporter.OnResume();
    EXPECT_EQ(socialSdk.calls,
              (std::vector<std::string>{"init", "activate", "fb_mobile_add_to_cart 3 level=3",
                                        "fb_mobile_level_achieved 5 level=5", "activate"}));
}

TEST_F(ConsentTest, AppEventsStayIdleWithTheSwitchOffOrNoService) {
    ConfirmBoth();
    // This reporter gets no data protection service, and its Start does nothing even though
    // consent is stored.
    AppEventsReporter unset(buses.eventDispatcher, legal, socialSdk);
    unset.Start();
    dataProtection.SetServiceChecked(DataProtectionServiceId::SocialSDK, false);
    AppEventsReporter off(buses.eventDispatcher, legal, socialSdk);
    off.dataProtectionService = &dataProtection;
    off.Start();
    off.OnResume();
    // Marks the SDK as ready by hand, so the silence checked below comes from the switch and not
    // from an SDK that is still uninitialised.
    socialSdk.initialized = true;
    buses.eventBus.Dispatch(WorldMapLevelUnlockedEvent(1, 3));
    EXPECT_TRUE(socialSdk.calls.empty());

    // Turned on later: resumes activate, but level events follow the switch as it was at start.
    dataProtection.SetServiceChecked(DataProtectionServiceId::SocialSDK, true);
    off.OnResume();
    buses.eventBus.Dispatch(WorldMapLevelUnlockedEvent(2, 3));
    EXPECT_EQ(socialSdk.calls, std::vector<std::string>{"activate"});
}

} // namespace
} // namespace maz
