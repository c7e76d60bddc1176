/*
 * Drives the login bonus service through a series of simulated launches at pinned times. Each
 * launch gets new buses and a new service, while the login record and the fake notifications live
 * in the fixture and carry over, so the time between launches becomes the absence that selects a
 * reward. Events and currency credits go into one list of lines, which lets the tests check their
 * order.
 */
#include "framework/messaging/Subscription.hpp"
#include <gtest/gtest.h>

#include "engine/platform/Clock.hpp"
#include "framework/currency/CurrencyMessages.hpp"
#include "framework/messaging/LoginBonusMessages.hpp"
#include "framework/messaging/MessageBuses.hpp"
#include "framework/notifications/NotificationService.hpp"
#include "framework/support/EventLog.hpp"
#include "framework/support/FakeSdks.hpp"
#include "game/services/LoginBonusService.hpp"

namespace maz {
namespace {

constexpr int Hour = 3600;
constexpr int Day = 24 * Hour;
// 2023-11-14 22:13:20 UTC; local time is UTC+2 in these tests.
constexpr int T0 = 1700000000;
constexpr int Offset = 2 * Hour;

// One launch of the game: new buses and services over the login record that persists.
struct Launch {
    Subscriptions subs;
    // The listeners are attached here, before LaunchAt calls Login, so the login event is not
    // missed.
    Launch(LoginBonusData& data, const LoginBonusDefinitionCollection& definitions,
           test::FakeNotifications& notifications)
        : notificationService(notifications),
          service(buses.commandBus, buses.eventBus, notificationService, definitions, data) {
        log.Listen<LoginEvent>("login");
        log.Listen<LoginBonusCollectedEvent>("collected");
        log.Listen<LoginBonusVideoCollectedEvent>("video-collected");
        subs += buses.commandDispatcher.Subscribe<CreditCurrencyCommand>(this, &Launch::OnCredit);
    }
    void OnCredit(const CreditCurrencyCommand& c) {
        log.lines.push_back("credit(" + std::to_string(c.currencyId) + "," + std::to_string(c.amount) + ")");
    }

    MessageBuses buses;
    NotificationService notificationService;
    LoginBonusService service;
    test::EventLog log{buses.eventDispatcher};
};

class LoginBonusServiceTest : public ::testing::Test {
protected:
    LoginBonusServiceTest() { Clock::SetLocalOffset(Offset); }
    ~LoginBonusServiceTest() override { Clock::UseSystemClock(); }

    // Launches the game at UTC time `t` and logs in.
    std::unique_ptr<Launch> LaunchAt(int t) {
        // The clock has to be set before Login, which records this time as timeCurrentLogin. A
        // caller that drops the returned launch destroys it at once, and the next one starts from
        // the fixture's data.
        Clock::SetUtc(t);
        auto launch = std::make_unique<Launch>(data, definitions, notifications);
        launch->service.Login();
        return launch;
    }

    // The last number is the shortest absence in seconds that qualifies: coins need none, health
    // needs a day.
    LoginBonusDefinitionCollection definitions{
        "Title", "Text", {{CurrencyId::Coins, 10, 0}, {CurrencyId::Health, 2, Day}}};
    LoginBonusData data;
    test::FakeNotifications notifications;
};

TEST_F(LoginBonusServiceTest, FirstLaunchCountsOneLoginOffersNothingAndSchedulesTomorrowsReminder) {
    auto launch = LaunchAt(T0);
    EXPECT_EQ(data.numLogins, 1);
    EXPECT_EQ(data.timeCurrentLogin, T0);
    // Nothing is offered although coins need no absence, because there is no earlier login to
    // measure from.
    EXPECT_FALSE(launch->service.IsLoginBonusAvailable());
    EXPECT_EQ(launch->log.lines, std::vector<std::string>{"login"});
    EXPECT_EQ(notifications.channels, std::vector<std::string>{"androidNotif1/4"});

    ASSERT_EQ(notifications.sent.size(), 1u);
    const auto& reminder = notifications.sent[0];
    // Local time is 2023-11-15 00:13:20, so the reminder is for 2023-11-16 18:00 local.
    const int64_t localMidnight = (static_cast<int64_t>(T0) + Offset) / Day * Day;
    // T0 + Offset is 800 seconds past local midnight, 1700006400; a day and 18 hours on is
    // 1700157600. In UTC it is still the 14th, so the offset decides the day.
    EXPECT_EQ(reminder.fireLocalSeconds, localMidnight + Day + 18 * Hour);
    EXPECT_EQ(reminder.title, "Title");
    EXPECT_EQ(reminder.icon, "icon_login_reminder");
    EXPECT_EQ(data.notificationId, reminder.id);
}

TEST_F(LoginBonusServiceTest, TheAbsenceChoosesTheLastQualifyingReward) {
    LaunchAt(T0);
    auto soon = LaunchAt(T0 + Hour);
    ASSERT_TRUE(soon->service.GetLoginReward());
    EXPECT_EQ(soon->service.GetLoginReward()->currencyId, 1);
    EXPECT_EQ(soon->service.GetLoginReward()->amount, 10);
    // Watching the video doubles the amount: 2 * 10.
    EXPECT_EQ(soon->service.GetLoginRewardVideo()->amount, 20);

    // Two days have passed since the second login, so both rewards qualify and the later entry,
    // health, wins.
    auto later = LaunchAt(T0 + Hour + 2 * Day);
    EXPECT_EQ(data.timePreviousLogin, T0 + Hour);
    EXPECT_EQ(later->service.GetLoginReward()->currencyId, 2);
    EXPECT_EQ(later->service.GetLoginReward()->amount, 2);
}

TEST_F(LoginBonusServiceTest, NoQualifyingDefinitionMeansNoBonus) {
    definitions = LoginBonusDefinitionCollection("T", "X", {{CurrencyId::Coins, 10, Day}});
    LaunchAt(T0);
    auto launch = LaunchAt(T0 + Hour);
    EXPECT_FALSE(launch->service.GetLoginReward());
    EXPECT_FALSE(launch->service.IsLoginBonusAvailable());
    // Collecting with no reward on offer must do nothing: no credit and no event.
    launch->service.CollectLoginBonus();
    EXPECT_EQ(launch->log.lines, std::vector<std::string>{"login"});
}

TEST_F(LoginBonusServiceTest, ABonusIsCollectedOncePerLogin) {
    LaunchAt(T0);
    auto launch = LaunchAt(T0 + Hour);
    launch->log.lines.clear();
    ASSERT_TRUE(launch->service.IsLoginBonusAvailable());
    // The plain and the video bonus share one claim, so after this command the two direct calls
    // pay nothing, and neither does a call an hour later in the same launch.
    launch->buses.commandBus.Dispatch(CollectLoginBonusCommand()); // in the login's own second
    launch->service.CollectLoginBonus();
    launch->service.CollectLoginBonusVideo();
    Clock::SetUtc(T0 + 2 * Hour);
    launch->service.CollectLoginBonus();
    EXPECT_EQ(launch->log.lines, (std::vector<std::string>{"credit(1,10)", "collected"}));
    EXPECT_FALSE(launch->service.IsLoginBonusAvailable());

    auto next = LaunchAt(T0 + 3 * Hour); // a new login re-measures the absence
    EXPECT_TRUE(next->service.IsLoginBonusAvailable());
    next->log.lines.clear();
    next->buses.commandBus.Dispatch(CollectLoginBonusVideoCommand());
    EXPECT_EQ(next->log.lines, (std::vector<std::string>{"credit(1,20)", "video-collected"}));
}

TEST_F(LoginBonusServiceTest, EachLaunchCancelsThePreviousReminder) {
    LaunchAt(T0);
    LaunchAt(T0 + Day);
    LaunchAt(T0 + 2 * Day);
    EXPECT_EQ(notifications.sent.size(), 3u);
    // Three were sent but just the last is still pending, and its id is the one kept in data,
    // which outlives the launch.
    EXPECT_EQ(notifications.pending, std::vector<int>{notifications.sent.back().id});
    EXPECT_EQ(data.notificationId, notifications.sent.back().id);
    EXPECT_EQ(data.numLogins, 3);
}

} // namespace
} // namespace maz
