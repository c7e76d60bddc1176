// Timed runs: the time text, the record a finished run leaves for the next, and a run out of time.
#include "MazeTestSupport.hpp"

#include "engine/ui/Text.hpp"
#include "maze/speedrun/LevelSpeedRunComponent.hpp"

namespace maz {
namespace {

using test::Legend;

TEST(SpeedRunTime, SecondsThenThousandths) {
    const std::pair<float, const char*> cases[] = {
        {7.25f, "07:250"},   {30, "30:000"},      {17.6f, "17:600"}, {0, "00:000"},
        {125.5f, "125:500"}, {7.9996f, "08:000"}, {-0.2f, "00:000"}, {0.004f, "00:004"},
    };
    for (auto& [seconds, text] : cases)
        EXPECT_EQ(LevelSpeedRunComponent::FormatTime(seconds), text) << seconds;
}

struct SpeedRun : test::MazeFixture {
    // The hero starts in the start zone; the stop zone lies 6 tiles to the right, the exit 3 further.
    MAZManager* PlayRun(float defaultSeconds) {
        return Play(
            {"#############", "#Pc....F...E#", "#############"},
            Legend{
                {'P', {"Player", {}}},
                {'P', {"SpeedRunStart", {}}},
                {'P', {"SpeedRun", {{"levelID", "3"}, {"defaultSeconds", std::to_string(defaultSeconds)}}}},
                {'F', {"SpeedRunStop", {}}},
                {'c', {"Coin", {{"currencyType", "GOLD"}}}},
                {'E', {"Exit", {}}}});
    }
    LevelSpeedRunComponent* run() const { return scene.FindObjectOfType<LevelSpeedRunComponent>(); }
    std::string timerText() const {
        GameObject* t = scene.Find("TimerText");
        return t && t->activeInHierarchy() ? t->GetComponent<Text>()->text() : "";
    }
    // Walks right until the run is over (or a time limit), then lets go.
    void WalkToTheFinish(float limit) {
        ASSERT_NE(run(), nullptr);
        Input::SetStickOverride({1, 0}, true);
        for (int i = 0; i < static_cast<int>(limit * 60) && !run()->runOver(); ++i)
            Frames(1);
        Input::SetStickOverride({0, 0}, false);
        Frames(1);
    }
};

TEST_F(SpeedRun, AFinishedRunStoresTheTimeUsedAndTheNextRunStartsFromIt) {
    PlayRun(30);
    ASSERT_NE(run(), nullptr);
    EXPECT_EQ(timerText(), "30:000");
    Seconds(1); // waiting in the start zone costs nothing
    EXPECT_EQ(timerText(), "30:000");
    EXPECT_FALSE(run()->timerIsRunning);

    WalkToTheFinish(5);
    ASSERT_TRUE(run()->runOver());
    const std::string key = LevelSpeedRunComponent::RecordKey(3);
    ASSERT_TRUE(PreferenceStore::Global().HasKey(key));
    const float used = PreferenceStore::Global().GetFloat(key);
    EXPECT_NEAR(used, run()->speedRunRecord - run()->speedRunRecord_timer, 1e-4f);
    EXPECT_GT(used, 1.0f);
    EXPECT_LT(used, 3.0f);
    const std::string frozen = timerText();

    // The level ends as won 5 s after the finish, through the hub; coins can still be taken.
    Seconds(LevelSpeedRunComponent::kFinishWait - 0.2f);
    EXPECT_TRUE(match->goals.empty());
    EXPECT_EQ(timerText(), frozen);
    Seconds(0.4f);
    ASSERT_EQ(match->goals.size(), 1u);

    // The next run counts down from the time used.
    manager()->DestroyGame();
    Frames(1);
    PlayRun(30);
    EXPECT_EQ(timerText(), LevelSpeedRunComponent::FormatTime(used));
    EXPECT_FLOAT_EQ(run()->speedRunRecord, used);
}

TEST_F(SpeedRun, ATimeOutStoresNothingAndALateFinishDoesNothing) {
    PreferenceStore::Global().SetFloat(LevelSpeedRunComponent::RecordKey(3), 0.5f); // to beat: half a second
    PlayRun(30);
    EXPECT_EQ(timerText(), "00:500");
    Walk({1, 0}, 1.0f); // out of the start zone, not far enough
    EXPECT_TRUE(run()->runOver());
    EXPECT_EQ(timerText(), ""); // the timer is hidden
    Seconds(LevelSpeedRunComponent::kTimeOutWait + 0.1f);
    ASSERT_EQ(match->goals.size(), 1u); // running out of time still wins the level

    // Reaching the finish afterwards stores no worse time and ends nothing a second time.
    GameObject* finish = scene.Find("SpeedRunStop");
    ASSERT_NE(finish, nullptr);
    hero()->transform().SetPosition(finish->transform().position());
    Frames(3);
    Seconds(LevelSpeedRunComponent::kFinishWait + 1);
    EXPECT_FLOAT_EQ(PreferenceStore::Global().GetFloat(LevelSpeedRunComponent::RecordKey(3)), 0.5f);
    EXPECT_EQ(match->goals.size(), 1u);
}

} // namespace
} // namespace maz
