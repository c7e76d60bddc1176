/*
 * Runs the start-up path with real services and with fakes for notifications and analytics: load
 * the state, build the services on it, record the login and pick the first screen. Launch does all
 * but the last step in its constructor, and the tests then call ShowFirstScreen or send commands
 * over its buses. The preferences belong to the fixture and outlive a Launch, so two Launch
 * objects in one test stand for two runs of the game on the same device. A separate test covers
 * the stored music setting.
 */
#include "framework/messaging/Subscription.hpp"
#include <gtest/gtest.h>

#include "engine/platform/Clock.hpp"
#include "engine/platform/Prefs.hpp"
#include "framework/currency/CurrencyMessages.hpp"
#include "framework/legal/LegalMessages.hpp"
#include "framework/screens/ScreenCommands.hpp"
#include "framework/support/FakeSdks.hpp"
#include "game/GameStateStore.hpp"
#include "game/Services.hpp"
#include "game/StartUp.hpp"

namespace maz {
namespace {

constexpr int T0 = 1700000000;

// Which screen command the start-up sent.
struct ScreenSpy {
    // Each command overwrites `shown`, so it tells the latest screen asked for, and stays empty if
    // there was none.
    void Legal(const AbstractCommand&) { shown = "legal"; }
    void Home(const AbstractCommand&) { shown = "home"; }
    void Map(const AbstractCommand&) { shown = "map"; }
    std::string shown;
};

// One launch: the plain part of the GameManager's start-up routine, steps 2-4 and 8.
struct Launch {
    Subscriptions subs;
    // Members are built in the order of their declaration, not of this list. The store must come
    // before the state it loads, and the state before the services that work on it.
    explicit Launch(PreferenceStore& prefs)
        : store(prefs), state(store.LoadGameState()),
          services(buses, state, definitions, prefs, notifications, analytics) {
        subs += buses.commandDispatcher.Subscribe<ShowLegalScreenCommand>(&spy, &ScreenSpy::Legal);
        subs += buses.commandDispatcher.Subscribe<ShowHomeScreenCommand>(&spy, &ScreenSpy::Home);
        subs += buses.commandDispatcher.Subscribe<ShowWorldMapScreenCommand>(&spy, &ScreenSpy::Map);
        // Logging in changes the loaded state but does not save it. A test that needs the login on
        // a later launch calls SaveGameState itself.
        services.loginBonusService.Login();
    }

    GameDefinitions definitions{CurrencyDefinitionCollection::Defaults(),
                                ItemDefinitionCollection::Defaults(),
                                LoginBonusDefinitionCollection::Defaults(),
                                TamagotchiDefinitionCollection::Defaults(),
                                HomeSceneDefinition::Defaults(),
                                RewardedVideoSettings::Defaults(),
                                {}};
    test::FakeNotifications notifications;
    test::FakeAnalytics analytics;
    MessageBuses buses;
    GameStateStore store;
    GameStateData state;
    Services services;
    ScreenSpy spy;
};

class StartUpTest : public ::testing::Test {
protected:
    // The time is fixed before a test builds its Launch, because the login in that constructor
    // records it.
    StartUpTest() { Clock::SetUtc(T0); }
    ~StartUpTest() override { Clock::UseSystemClock(); }
    PreferenceStore prefs;
};

TEST_F(StartUpTest, AFirstLaunchShowsTheLegalScreenAndSavesTheFiveRecords) {
    Launch launch(prefs);
    ShowFirstScreen(launch.buses.commandBus, launch.services.legalService, true);
    EXPECT_EQ(launch.spy.shown, "legal");
    // Without consent analytics must not be started, not even by the login.
    EXPECT_TRUE(launch.analytics.calls.empty());

    launch.store.SaveGameState(launch.state);
    const std::string saved = prefs.GetString("gamestate");
    // Position 0 means that the text begins with this record.
    EXPECT_EQ(saved.find("{\"dataProtectionSettings\":"), 0u);
    EXPECT_LT(saved.find("\"worldMapLevels\""), saved.find("\"loginBonusData\""));
    EXPECT_LT(saved.find("\"currencies\""), saved.find("\"items\""));
    EXPECT_NE(saved.find("\"numLogins\":1"), std::string::npos);
}

TEST_F(StartUpTest, ASecondLaunchRecordsThePreviousLoginAndReschedulesTheReminder) {
    {
        // The block ends the first launch before the second begins, so what the second one knows
        // comes from `prefs`.
        Launch first(prefs);
        first.store.SaveGameState(first.state);
    }
    Clock::SetUtc(T0 + 7200);
    Launch second(prefs);
    EXPECT_EQ(second.state.loginBonusData.numLogins, 2);
    // What was the current login at T0 has moved to the previous one, two hours later.
    EXPECT_EQ(second.state.loginBonusData.timePreviousLogin, T0);
    EXPECT_NE(second.state.loginBonusData.notificationId, 0);
    EXPECT_TRUE(second.services.loginBonusService.IsLoginBonusAvailable());
}

TEST_F(StartUpTest, WithConsentTheFirstScreenFollowsTheDesignerFlag) {
    Launch launch(prefs);
    // Both confirmations are given before the first screen is chosen. The flag then decides: true
    // leads to the map, false to the home screen.
    launch.buses.commandBus.Dispatch(ConfirmPrivacyCommand());
    launch.buses.commandBus.Dispatch(ConfirmTermsOfServiceCommand());
    ShowFirstScreen(launch.buses.commandBus, launch.services.legalService, true);
    EXPECT_EQ(launch.spy.shown, "map");
    ShowFirstScreen(launch.buses.commandBus, launch.services.legalService, false);
    EXPECT_EQ(launch.spy.shown, "home");
    // Comparing the whole list also shows that analytics was started once, not once per
    // confirmation or per screen.
    EXPECT_EQ(launch.analytics.calls, std::vector<std::string>{"init"}); // started by the consent
}

TEST_F(StartUpTest, TheServicesAreWiredToTheBusesAndTheSavedRecords) {
    Launch launch(prefs);
    launch.buses.commandBus.Dispatch(CreditCurrencyCommand(1, 5));
    // The new state already held 100 of currency 1, so a credit of 5 gives 105. Reading it from
    // `state` shows that the service works on the record that gets saved, not on a copy.
    EXPECT_EQ(launch.state.currencies.FindById(1)->amount, 105);
    EXPECT_EQ(launch.services.currencyService.GetAmount(2), 5);
    EXPECT_EQ(launch.notifications.channels.size(), 1u);
    launch.services.homeFieldService.Update();
    // The collection gets one entry per field of the default scene, once the first update has run.
    EXPECT_EQ(launch.services.homeFieldCollection.Size(), 3u);
}

// The number stored decides: 1 starts the music, while 0 and 2 both stop it. With nothing stored
// the music counts as running, yet the action is Leave, so nothing is started or stopped.
TEST(MusicPreferenceTest, OnlyExactlyOnePlays) {
    using A = MusicPreference::Action;
    struct Case {
        std::optional<int> stored;
        int running;
        A action;
    };
    for (const auto& c :
         {Case{std::nullopt, 1, A::Leave}, Case{1, 1, A::Start}, Case{0, 0, A::Stop}, Case{2, 0, A::Stop}}) {
        // A new store for each row keeps one row's value from reaching the next.
        PreferenceStore prefs;
        if (c.stored) prefs.SetInt("MusicOn", *c.stored);
        const MusicPreference music = ReadMusicPreference(prefs);
        EXPECT_EQ(music.isMusicRunning, c.running);
        EXPECT_EQ(music.action, c.action);
    }
}

} // namespace
} // namespace maz
