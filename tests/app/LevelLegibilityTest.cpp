// The texts shown while a level is played are as readable as the interface's: the game is started
// as the program starts it (boot scene, 540x960, a saved game), a shipped level is played from the
// world map by a script, and at moments that show different texts (the start, carrying a block, the
// reset control asking, low on air) every text on screen is measured: its drawn size and the contrast
// of its ink with what lies behind it. With MAZ_UI_SHOTS set to a folder, each moment is also saved
// there as a PNG to look at.
#include "../ui/TextLegibility.hpp"

#include "app/App.hpp"
#include "app/AppConfig.hpp"
#include "app/Script.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/core/Scene.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/Clock.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/platform/Random.hpp"
#include "engine/render/Renderer.hpp"
#include "maze/MAZManager.hpp"
#include "maze/player/PlayerOxygenComponent.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include <unistd.h>

namespace maz::test {
namespace {

constexpr int kW = 540, kH = 960;
constexpr float kDt = 1.0f / 60.0f;

class NoHost final : public ScriptHost {
public:
    void SetPaused(bool) override {}
    bool SaveScreenshot(const std::string&) override { return true; }
};

class LevelLegibilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetQuiet(true);
        Audio::OpenSilent();
        Input::Reset();
        Random::Seed(1);
        Clock::SetUtc(1800000000);
        // Its own folder per process: another run of the tests (a checkout beside this one, the
        // whole-program run) may be playing the same test at the same time.
        folder = std::filesystem::path(::testing::TempDir()) /
                 ("maz_level_legibility_" + std::to_string(static_cast<long>(::getpid())));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        const std::string prefs = (folder / "prefs.json").string();
        std::filesystem::copy_file(std::string(MAZ_ASSET_DIR) + "/../tests/e2e/maze_midplay.prefs.json",
                                   prefs);
        PreferenceStore::Global().Open(prefs);
        AppConfig& config = GetAppConfig();
        config.headless = true;
        config.prefsPath = prefs;
        graphics = Graphics::CreateOffscreen(kW, kH);
        ASSERT_TRUE(graphics);
        Screen::SetSize(kW, kH);
    }

    // Starts the game; level 9's marker on the world map then plays the shipped map given.
    void Boot(const std::string& level) {
        GetAppConfig().levelPath = std::string(MAZ_ASSET_DIR) + "/MAZ/Levels/" + level;
        scene.MakeCurrent();
        PrepareBootScene(scene);
        Play("wait 2\n"
             "tap-object WorldMapLevel 9\n"
             "wait 1.3\n"
             "tap-object PlayLevelPopup/Background.PanelPlay.ButtonPlay\n"
             "wait 2\n"
             "expect-object MatchScene\n");
    }
    void TearDown() override {
        scene.DestroyAll();
        SetOverlayPass({});
        GetAppConfig() = AppConfig{};
        MAZManager::SetNextLevelOverride("");
        PreferenceStore::Global().Clear();
        Input::Reset();
        Clock::UseSystemClock();
        Log::SetQuiet(false);
        std::filesystem::remove_all(folder);
    }

    // Plays script lines frame by frame as the program does, then draws the frame.
    void Play(const std::string& lines) {
        auto parsed = ParseScript(lines, "legibility.txt");
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        ScriptRunner runner(parsed.script, kDt);
        for (int frame = 0; frame < 60 * 60; ++frame) {
            Input::BeginFrame();
            runner.RunFrame(scene, host);
            if (runner.done()) break;
            scene.Tick(kDt);
            Clock::Advance(kDt);
        }
        for (const std::string& f : runner.failures())
            ADD_FAILURE() << f;
        RenderScene(scene, *graphics);
    }

    // Every text on screen now meets the marks; returns the names of those measured.
    std::set<std::string> ExpectLegible(const char* moment) {
        SCOPED_TRACE(moment);
        if (const char* dir = std::getenv("MAZ_UI_SHOTS")) {
            EXPECT_TRUE(graphics->SaveScreenshot(std::string(dir) + "/level_" + moment + ".png"));
        }
        std::set<std::string> seen;
        for (const TextReading& r : ReadTexts(scene, *graphics)) {
            if (std::getenv("MAZ_TEXT_READINGS")) std::printf("%s: %s\n", moment, Describe(r).c_str());
            if (r.inkPixels == 0) continue; // not on screen
            seen.insert(r.path);
            EXPECT_GE(r.referencePixels, kMinTextReferencePixels - 0.01f) << Describe(r) << " is too small";
            EXPECT_GE(r.contrast, kMinTextContrast) << Describe(r) << " does not stand out";
        }
        return seen;
    }

    std::filesystem::path folder;
    std::unique_ptr<Graphics> graphics;
    Scene scene;
    NoHost host;
};

bool Has(const std::set<std::string>& seen, const std::string& path) {
    return seen.count(path) > 0;
}

// A level with air, blocks to carry, a reset control and a locked gate.
TEST_F(LevelLegibilityTest, EveryTextInPlayIsAsReadableAsTheInterface) {
    Boot("level_32.tmj");
    auto has = Has;
    std::set<std::string> seen = ExpectLegible("start");
    EXPECT_TRUE(has(seen, "Player/HealthText"));
    EXPECT_TRUE(has(seen, "Player/OxygenText"));
    int amounts = 0;
    for (const std::string& p : seen)
        amounts += p.size() > 7 && p.compare(p.size() - 7, 7, "/Amount") == 0;
    EXPECT_GE(amounts, 4) << "the bank's counts";

    // Right into the block beside the hero: it is carried and the DROP button shows.
    Play("stick 1 0 0.5\nwait 0.3\n");
    seen = ExpectLegible("carrying");
    EXPECT_TRUE(has(seen, "DropButton/Text"));

    // A tap on the reset control: its "SURE?" asks over it.
    Play("tap-object ResetButton\nwait 0.3\n");
    seen = ExpectLegible("reset_asks");
    EXPECT_TRUE(has(seen, "ResetButton/Sure"));
    EXPECT_TRUE(has(seen, "ResetButton/Reset"));

    // Low on air, the air count turns red.
    auto* air = scene.FindObjectOfType<PlayerOxygenComponent>();
    ASSERT_NE(air, nullptr);
    air->currentOxygen = 20;
    Play("stick -1 0 0.3\nwait 0.2\n");
    seen = ExpectLegible("low_air");
    EXPECT_TRUE(has(seen, "Player/OxygenText"));
}

// A timed level: its clock under the header.
TEST_F(LevelLegibilityTest, TheClockOfATimedLevelIsAsReadableAsTheInterface) {
    Boot("level_38.tmj");
    Play("stick 0 1 0.5\nwait 0.5\n");
    EXPECT_TRUE(Has(ExpectLegible("timed"), "Timer/TimerText"));
}

} // namespace
} // namespace maz::test
