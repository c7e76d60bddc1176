#include <unistd.h>

#include "MazeTestSupport.hpp"

#include "engine/render/Graphics.hpp"
#include "engine/render/Renderer.hpp"
#include "maze/pieces/ExitComponent.hpp"
#include "maze/sandbox/SandboxMatchComponent.hpp"
#include "templates/maze/MazeSandbox.hpp"

#include <cstdlib>

using namespace maz;
using namespace maz::test;

namespace {

struct Sandbox : MazeScene {};

// Every shipped level builds: a hero, an exit, coins, and nothing refused.
TEST_F(Sandbox, EveryShippedLevelBuildsAndRuns) {
    for (const std::string& path : MAZManager::ShippedLevels()) {
        SCOPED_TRACE(path);
        scene.DestroyAll();
        errors.clear();
        BuildMazeSandbox(scene, path);
        Frames(3);
        EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors[0]);
        MAZManager* m = MAZManager::Find(scene);
        ASSERT_NE(m, nullptr);
        EXPECT_TRUE(m->_isRunning);
        EXPECT_NE(scene.FindWithTag("Player"), nullptr);
        EXPECT_FALSE(scene.FindAllWithTag("Coin").empty());
        EXPECT_NE(scene.FindObjectOfType<ExitComponent>(), nullptr);
    }
}

// Renders a level mid-play to a PNG (in MAZ_SHOT_DIR when set) for a person to look at.
TEST_F(Sandbox, RendersALevelMidPlay) {
    const char* dir = std::getenv("MAZ_SHOT_DIR");
    const char* which = std::getenv("MAZ_SHOT_LEVEL");
    std::string level = which ? which : "05";
    auto g = Graphics::CreateOffscreen(540, 960);
    ASSERT_TRUE(g);
    BuildMazeSandbox(scene, std::string(MAZ_ASSET_DIR) + "/MAZ/Levels/level_" + level + ".tmj");
    Frames(2);
    Input::SetStickOverride({1, 0.3f}, true);
    Frames(40);
    Input::SetStickOverride({0, 0}, false);
    Frames(20);
    RenderScene(scene, *g);
    // Named per process: several checkouts may run this test at once on one machine.
    std::string file =
        dir ? std::string(dir) + "/maze_level_" + level + ".png"
            : ::testing::TempDir() + "maze_level_" + level + "_" + std::to_string(::getpid()) + ".png";
    ASSERT_TRUE(g->SaveScreenshot(file));
    EXPECT_GT(scene.System<RenderSystem>().lastFrame().drawn, 20);
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors[0]);
}

} // namespace

namespace {

// The first level after the teaching ones (world-map level 6) from the start to the exit with the stick
// alone: every coin reaches the bank and the bank's keys hold them after a pause.
TEST_F(Sandbox, LevelSixIsWalkedToTheExit) {
    BuildMazeSandbox(scene, MAZManager::ShippedLevels()[5]);
    Frames(2);
    auto* match = scene.FindObjectOfType<SandboxMatchComponent>();
    ASSERT_NE(match, nullptr);
    Input::SetStickOverride({0, 1}, true);
    for (int i = 0; i < 60 * 4 && match->matchesWon() == 0; ++i)
        Frames(1);
    Input::SetStickOverride({0, 0}, false);
    EXPECT_EQ(match->matchesWon(), 1);
    EXPECT_EQ(match->goalProgress(), 1);
    EXPECT_EQ(match->turnsUsed(), 1);
    scene.NotifyPause(true);
    EXPECT_EQ(PreferenceStore::Global().GetInt("Currency_White_1", -1), 25 + 3);
    // A moment later the same level starts again.
    Frames(60 * 3);
    MAZManager* m = MAZManager::Find(scene);
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->_isRunning);
    EXPECT_EQ(scene.FindAllWithTag("Coin").size(), 3u);
}

} // namespace
