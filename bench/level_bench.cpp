// A shipped maze level as the game plays it (the maze sandbox: camera, header canvas, level host,
// the map's hedges, floor and pieces), measured frame by frame. Each line's label is the goal.
//   BM_LevelUpdate/N      scene.Tick at 1/60 s, no drawing, with N copies of level 32 (the largest)
//                         side by side: 1, 4 and 16 show how the update scales with objects
//   BM_LevelUpdateMapCopies/N  the same with copies of the map only (floor and hedges, none of its
//                         pieces): what the copies' own coins, blocks and sliders cost beside it
//   BM_LevelRender/W/H    RenderScene of level 32 on the offscreen target the headless runs use
//   BM_PhysicsStep        PhysicsWorld::FixedStep of level 32: sync, Box2D step, write-back, dispatch
//   BM_BareBox2DStep      the same level's Box2D world, copied, stepped bare (the ratio's base)
// MAZ_BENCH_LEVEL=NN measures that level instead of 32; MAZ_BENCH_SHOT_DIR=DIR writes each render
// size's last frame there (level_NN_WxH.png) to look at or compare.
#include "engine/audio/Audio.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/render/Renderer.hpp"
#include "maze/level/LevelBuilder.hpp"
#include "maze/level/LevelMap.hpp"
#include "templates/maze/MazeSandbox.hpp"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

using namespace maz;

constexpr float kDt = 1.0f / 60;

std::string LevelId() {
    const char* id = std::getenv("MAZ_BENCH_LEVEL");
    return id && *id ? id : "32";
}

std::string LevelPath(const std::string& id) {
    return std::string(MAZ_ASSET_DIR) + "/MAZ/Levels/level_" + id + ".tmj";
}

// The sandbox with level 32 (or MAZ_BENCH_LEVEL) and `copies - 1` more of its map to the right, after a few
// frames.
struct Level {
    Scene scene;
    explicit Level(int copies = 1, bool copyPieces = true) {
        Log::SetQuiet(true);
        Audio::OpenSilent();
        Input::Reset();
        PreferenceStore::Global().Clear();
        scene.MakeCurrent();
        const std::string path = LevelPath(LevelId());
        BuildMazeSandbox(scene, path);
        LevelLoadResult map = LoadLevelMap(path);
        if (map.map) {
            // The copies are the level without its hero: one player walks the maze.
            std::erase_if(map.map->pieces,
                          [&](const LevelPiece& p) { return !copyPieces || p.className == "Player"; });
            const float step = static_cast<float>(map.map->width + 2) * LevelMap::kTileUnits;
            for (int i = 1; i < copies; ++i) {
                GameObject* root =
                    scene.CreateObject("Copy " + std::to_string(i), Vec3{step * static_cast<float>(i), 0, 0});
                BuildLevel(scene, *map.map, root);
            }
        }
        for (int i = 0; i < 10; ++i)
            scene.Tick(kDt);
    }
    ~Level() { scene.DestroyAll(); }
};

void BM_LevelUpdate(benchmark::State& state) {
    Level level(static_cast<int>(state.range(0)));
    for (auto _ : state)
        level.scene.Tick(kDt);
    state.counters["objects"] = static_cast<double>(level.scene.objectCount());
    state.SetLabel(state.range(0) == 1 ? "goal <= 20 us" : state.range(0) == 16 ? "goal <= 120 us" : "");
}
BENCHMARK(BM_LevelUpdate)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);

void BM_LevelUpdateMapCopies(benchmark::State& state) {
    Level level(static_cast<int>(state.range(0)), false);
    for (auto _ : state)
        level.scene.Tick(kDt);
    state.counters["objects"] = static_cast<double>(level.scene.objectCount());
}
BENCHMARK(BM_LevelUpdateMapCopies)->Arg(16)->Unit(benchmark::kMicrosecond);

void BM_LevelRender(benchmark::State& state) {
    Level level;
    auto g = Graphics::CreateOffscreen(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!g) {
        state.SkipWithError("no offscreen target");
        return;
    }
    RenderScene(level.scene, *g); // uploads the textures
    for (auto _ : state)
        RenderScene(level.scene, *g);
    if (const char* dir = std::getenv("MAZ_BENCH_SHOT_DIR"))
        g->SaveScreenshot(std::string(dir) + "/level_" + LevelId() + "_" + std::to_string(state.range(0)) +
                          "x" + std::to_string(state.range(1)) + ".png");
    state.counters["drawn"] = level.scene.System<RenderSystem>().lastFrame().drawn;
    state.SetLabel(state.range(0) <= 540 ? "goal <= 2 ms" : "goal <= 7 ms");
}
BENCHMARK(BM_LevelRender)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

void BM_PhysicsStep(benchmark::State& state) {
    Level level;
    PhysicsWorld& w = level.scene.System<PhysicsWorld>();
    for (auto _ : state)
        w.FixedStep(kDt);
    state.counters["bodies"] = static_cast<double>(w.bodyCount());
    state.counters["fixtures"] = static_cast<double>(w.fixtureCount());
    state.SetLabel("goal <= 1.5x BM_BareBox2DStep");
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

void BM_BareBox2DStep(benchmark::State& state) {
    Level level;
    auto bare = level.scene.System<PhysicsWorld>().MakeBareCopy();
    for (auto _ : state)
        bare->Step(kDt);
}
BENCHMARK(BM_BareBox2DStep)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
