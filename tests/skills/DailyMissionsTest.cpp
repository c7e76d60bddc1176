/*
 * Tests daily missions from the hub's game events through progress, badge and panel to the payment
 * into the bank, then date parsing and the loading of the mission list on their own. The scene
 * tests share a fixture that pins the clock and begins with cleared preferences. Starting the
 * manager again keeps those preferences, which is how a restart of the game is played. The clock
 * and the stored first launch date have to be in place before a start, because the mission day is
 * checked right after it. Warnings and errors are collected through the log sink, and the tests
 * assert how many came.
 */
#include "bank/Bank.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/platform/Clock.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "maze/EventListener.hpp"
#include "maze/pieces/CollectableComponent.hpp"
#include "skills/missions/DailyMissionButtonComponent.hpp"
#include "skills/missions/DailyMissionDisplay.hpp"
#include "skills/missions/DailyMissionManager.hpp"
#include "skills/missions/MissionDate.hpp"
#include "skills/missions/MissionDisplayComponent.hpp"
#include "templates/maze/MazeTemplates.hpp"

#include <gtest/gtest.h>

#include <set>

using namespace maz;

namespace {

// This is 2027-01-15T08:00:00, the same moment that the readable stored dates in the day cases
// below spell in their different forms.
constexpr int64_t kNow = 1800000000; // UTC, local offset 0

MissionDefinition M(int id, MissionType type, int goal, CurrencyType reward, int amount) {
    MissionDefinition m;
    m.ID = id;
    m.type = type;
    m.goal = goal;
    m.rewardType = reward;
    m.rewardAmount = amount;
    m.description = "mission " + std::to_string(id);
    return m;
}

// The preference store, the clock and the log are global and outlive a test, so the destructor has
// to reset them or the next test would start from leftovers.
struct Missions : ::testing::Test {
    Scene scene;
    Bank* bank = nullptr;
    EventListener* hub = nullptr;
    // Takes each line whose level is not Info, so errors land here as well as warnings.
    std::vector<std::string> warnings;
    std::vector<MissionDayDefinition> days;

    Missions() {
        scene.MakeCurrent();
        Audio::OpenSilent();
        PreferenceStore::Global().Clear();
        Clock::SetUtc(kNow);
        Clock::SetLocalOffset(0);
        Log::SetQuiet(true);
        Log::SetSink([this](LogLevel level, std::string_view line) {
            if (level != LogLevel::Info) warnings.emplace_back(line);
        });
        RegisterMazeTemplates();
        GameObject* canvas = CreateUIObject(scene, "MAZCanvas");
        canvas->SetTag("MAZCanvas");
        canvas->AddComponent<Canvas>();
        bank = scene.Instantiate("Bank/Bank")->GetComponent<Bank>();
        hub = scene.Instantiate("Maze/EventListener")->GetComponent<EventListener>();
        // Day 0 has two coin missions with different goals, so one coin moves both but they finish
        // at 3 and 5. Missions are addressed by their index within the day, not by ID: index 3 is
        // the merge mission with ID 4.
        days = {
            {0,
             {M(1, MissionType::CollectCoins, 3, CurrencyType::RED, 5),
              M(2, MissionType::CollectCoins, 5, CurrencyType::GOLD, 2),
              M(3, MissionType::KillEnemy, 1, CurrencyType::LIGHTBLUE, 1),
              M(4, MissionType::MergeCoins, 2, CurrencyType::GREEN, 2)}},
            {1, {M(11, MissionType::Skill, 2, CurrencyType::SILVER, 1)}},
        };
    }
    // The scene goes first, while the sink can still take what its objects log on the way out. The
    // sink captures this fixture, so it must be removed before the fixture is gone.
    ~Missions() override {
        scene.DestroyAll();
        Clock::UseSystemClock();
        Log::SetSink({});
        Log::SetQuiet(false);
        PreferenceStore::Global().Clear();
    }
    // A fresh start of the game's mission manager (the boot object), registered with the hub.
    DailyMissionManager* Start() {
        // The manager and button of an earlier start are destroyed and a frame is run before the
        // new build, so that later lookups by name and tag do not find the old ones. Preferences
        // are left alone, so saved progress carries over.
        if (GameObject* old = scene.Find("DailyMissionManager")) scene.Destroy(old);
        if (GameObject* b = scene.FindWithTag("DailyMissionButton")) scene.Destroy(b);
        Frames(1);
        scene.BeginBuild();
        auto* m = scene.CreateObject("DailyMissionManager")->AddComponent<DailyMissionManager>();
        // The list is set before the build ends, and the manager is registered with the hub
        // afterwards, since the tests reach it through hub events.
        m->dailyMissionList = days;
        scene.EndBuild();
        hub->RegisterDailyMissionManager(m);
        Frames(1);
        return m;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            scene.Tick(1.0f / 60);
    }
    DailyMissionButtonComponent* MissionButton() {
        return scene.FindWithTag("DailyMissionButton")->GetComponent<DailyMissionButtonComponent>();
    }
    // An empty result means the red dot is hidden, whatever the amount text holds. The button must
    // exist, so call this only after Start().
    std::string Badge() {
        auto* b = MissionButton();
        return b->redDot->activeSelf() ? b->amount->text() : "";
    }
    // Repeated calls reuse one object and its component, which is added on the first call.
    // Progress therefore depends on the number of CollectItem() calls, not on distinct coins.
    void Coin() {
        GameObject* coin = scene.Find("Coin");
        if (!coin) coin = scene.CreateObject("Coin");
        auto* c = coin->GetComponent<CollectableComponent>();
        hub->CollectItem(c ? *c : *coin->AddComponent<CollectableComponent>());
    }
};

// Four coins, one kill and one merge bring the day to 3/3, 4/5, 1/1 and 1/2, so two rewards wait
// to be collected.
TEST_F(Missions, HubEventsAdvanceTheirMissionsAndEachRewardIsPaidOnce) {
    DailyMissionManager* m = Start();
    ASSERT_EQ(m->day(), 0);
    EXPECT_EQ(Badge(), "");
    for (int i = 0; i < 3; ++i)
        Coin();
    // The third coin finishes the first mission; the second mission of the same kind moved too.
    EXPECT_TRUE(m->mission(0)->isFinished);
    EXPECT_EQ(m->mission(1)->currentValue, 3);
    EXPECT_EQ(Badge(), "1");
    EXPECT_TRUE(MissionButton()->bobbing());
    Coin();
    EXPECT_EQ(m->mission(0)->currentValue, 3); // a finished mission no longer moves
    hub->OnEnemyDeath();
    hub->OnMerge();
    hub->OnSkillUpgradeEvent(); // no Skill mission today
    EXPECT_TRUE(m->mission(2)->isFinished);
    EXPECT_EQ(m->mission(3)->currentValue, 1);
    EXPECT_EQ(Badge(), "2");

    // The panel: one row per mission; collecting pays into the bank once.
    m->OpenDailyMissionDisplay();
    // Opening a second time must not add another panel.
    m->OpenDailyMissionDisplay();
    Frames(1);
    EXPECT_EQ(scene.FindObjectsOfType<DailyMissionDisplay>().size(), 1u);
    DailyMissionDisplay* panel = m->display();
    MissionDisplayComponent* row = panel->missionDisplays[0].Get();
    // Read before collecting, so the check is on the increase: the click and the second call
    // together may add only the 5 of mission 0.
    const int red = bank->Get(CurrencyType::RED);
    EXPECT_TRUE(row->button->interactable());
    EXPECT_FALSE(panel->missionDisplays[3]->button->interactable()); // merging still open
    row->button->onClick.Invoke();
    row->MissionCollect(); // a double tap
    EXPECT_EQ(bank->Get(CurrencyType::RED), red + 5);
    EXPECT_TRUE(row->finishedBar->activeSelf());
    EXPECT_FALSE(m->MissionCollect(3)); // not finished
    EXPECT_EQ(bank->Get(CurrencyType::GREEN), 0);
    EXPECT_EQ(Badge(), "1");
    // Collecting directly through the manager, without a row's button, must update the badge and
    // stop the bobbing too.
    EXPECT_TRUE(m->MissionCollect(2));
    EXPECT_EQ(Badge(), "");
    EXPECT_FALSE(MissionButton()->bobbing());
    EXPECT_FALSE(MissionButton()->amount->gameObject().activeSelf());

    // A restart the same day keeps the progress and the collected rewards.
    m = Start();
    EXPECT_EQ(m->mission(1)->currentValue, 4);
    EXPECT_TRUE(m->mission(0)->isCollected);
    EXPECT_FALSE(m->MissionCollect(0));
    EXPECT_EQ(bank->Get(CurrencyType::RED), red + 5);
    // The fifth coin takes the second mission from the restored 4 to its goal of 5. The badge
    // counts only that one, as mission 0 is already collected.
    Coin();
    EXPECT_EQ(Badge(), "1");
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // vector.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST_F(Missions, TheDayCountsWholeDaysSinceTheFirstStart) {
    PreferenceStore& prefs = PreferenceStore::Global();
    // A day of -1 means no mission day applies. The fixture's list covers days 0 and 1, so three
    // full days after the first launch is already past it.
    struct Case {
        const char* stored; // "" : none
        int64_t now;
        int day;
        bool rewritten; // stored anew in ISO form
    } cases[] = {
        {"", kNow, 0, true},
        {"2027-01-15T08:00:00", MissionDate::ParseIso("2027-01-15T08:00:00").value() + 47 * 3600, 1, false},
        {"1/15/2027 8:00:00 AM", MissionDate::ParseIso("2027-01-16T09:00:00").value(), 1, true},
        {"15.01.2027 08:00:00", MissionDate::ParseIso("2027-01-15T09:00:00").value(), 0, true},
        {"2027-01-15T08:00:00", MissionDate::ParseIso("2027-01-18T08:00:00").value(), -1,
         false}, // past the list
        {"2027-01-15T08:00:00", MissionDate::ParseIso("2027-01-13T08:00:00").value(), -1,
         false},                          // clock behind
        {"yesterday-ish", kNow, 0, true}, // unreadable: a first start
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        prefs.Clear();
        if (*c.stored) prefs.SetString("FirstLaunchDate", c.stored);
        Clock::SetUtc(static_cast<double>(c.now));
        DailyMissionManager* m = Start();
        EXPECT_EQ(m->day(), c.day);
        const std::string after = prefs.GetString("FirstLaunchDate");
        EXPECT_TRUE(MissionDate::ParseIso(after).has_value()) << after;
        // This compares text, not pointers. A date already in ISO form must stay as stored; a
        // missing, culture-formatted or unreadable one is replaced.
        EXPECT_EQ(after != c.stored, c.rewritten) << after;
    }
    // Seven starts give one warning, so a missing date, a day past the list and a clock behind the
    // first launch pass silently.
    EXPECT_EQ(warnings.size(), 1u); // the unreadable date

    // A day past the list: nothing counts, the panel opens empty and says so.
    prefs.SetString("FirstLaunchDate", "2027-01-15T08:00:00");
    // 45 days after the first launch, far beyond the two days listed.
    Clock::SetUtc(static_cast<double>(MissionDate::ParseIso("2027-03-01T08:00:00").value()));
    DailyMissionManager* m = Start();
    EXPECT_FALSE(m->hasMissions());
    Coin();
    hub->OnSkillUpgradeEvent();
    EXPECT_EQ(Badge(), "");
    m->OpenDailyMissionDisplay();
    Frames(1);
    DailyMissionDisplay* panel = m->display();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->emptyText->activeSelf());
    for (auto& row : panel->missionDisplays)
        EXPECT_FALSE(row->gameObject().activeSelf());
}

TEST(MissionDateTest, IsoRoundTripsAndCultureFormsRead) {
    const int64_t t = MissionDate::ParseIso("2027-01-15T08:30:05").value();
    EXPECT_EQ(MissionDate::FormatIso(t), "2027-01-15T08:30:05");
    EXPECT_EQ(MissionDate::FormatIso(0), "1970-01-01T00:00:00");
    // With 15 in the date the order is certain: 1/15 can only be month first and 15/01 only day
    // first.
    for (const char* form :
         {"1/15/2027 8:30:05 AM", "15.01.2027 08:30:05", "15/01/2027 08:30:05", "2027/01/15 8:30:05"})
        EXPECT_EQ(MissionDate::Parse(form), t) << form;
    EXPECT_EQ(MissionDate::Parse("1/15/2027 8:30:05 PM"), t + 12 * 3600);
    // February 30 has the right shape but is no calendar day, 13/13 fits neither order, and a date
    // without a time is refused too.
    for (const char* bad : {"", "2027-02-30T08:00:00", "13/13/2027 1:00:00", "tomorrow", "2027-01-15"})
        EXPECT_FALSE(MissionDate::Parse(bad).has_value()) << bad;
    // 47 hours hold one whole day. One second before the start must give -1, where plain integer
    // division would give 0 and pass for the first day.
    EXPECT_EQ(MissionDate::DaysSince(t, t + 47 * 3600), 1);
    EXPECT_EQ(MissionDate::DaysSince(t, t - 1), -1);
}

TEST(DailyMissionData, ShippedListHasAMonthOfAllFourKinds) {
    Log::SetQuiet(true);
    std::vector<std::string> errors;
    Log::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    auto days = LoadDailyMissions();
    // The sink refers to the local errors vector, so it is removed before the test can leave that
    // scope.
    Log::SetSink({});
    Log::SetQuiet(false);
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_GE(days.size(), 30u);
    // A set keeps each type once, so its size is the number of different types in the whole list.
    std::set<MissionType> kinds;
    for (auto& d : days) {
        EXPECT_FALSE(d.missions.empty());
        EXPECT_LE(d.missions.size(), static_cast<size_t>(DailyMissionManager::kMaxMissionsPerDay));
        for (auto& m : d.missions)
            kinds.insert(m.type);
    }
    EXPECT_EQ(kinds.size(), 4u);
    // A broken list is refused as a whole.
    Log::SetQuiet(true);
    // The unknown type "Dance" makes the parser return no list at all, instead of one with that
    // mission left out.
    EXPECT_FALSE(
        ParseDailyMissions(R"({"days":[{"missions":[{"ID":1,"type":"Dance","goal":3,"rewardType":"RED",
        "rewardAmount":2,"description":"x"}]}]})")
            .has_value());
    Log::SetQuiet(false);
}

} // namespace
