// Cost of creating and tearing down scenes: a flat scene of 1k, 8k and 10k objects (three
// components each, a third of them tagged) destroyed with the scene, the same destroyed through the
// deferred destroy of their common parent, and a shipped level built and unloaded. Teardown must
// grow linearly with the object count. Report the median of the repetitions.
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/platform/Log.hpp"
#include "maze/level/LevelBuilder.hpp"
#include "maze/level/LevelMap.hpp"
#include "templates/maze/MazeTemplates.hpp"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

class PartA : public maz::Component {
    MAZ_COMPONENT(PartA, maz::Component)
};
class PartB : public maz::Component {
    MAZ_COMPONENT(PartB, maz::Component)
};
class PartC : public PartB {
    MAZ_COMPONENT(PartC, PartB)
};

void Fill(maz::Scene& scene, int n, maz::GameObject* parent) {
    for (int i = 0; i < n; ++i) {
        maz::GameObject* g = scene.CreateObject("Obj " + std::to_string(i), parent);
        g->AddComponent<PartA>();
        g->AddComponent<PartB>();
        g->AddComponent<PartC>();
        if (i % 3 == 0) g->SetTag("Coin");
    }
}

void BM_SceneTeardown(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<maz::Scene>();
        scene->MakeCurrent();
        Fill(*scene, n, nullptr);
        scene->Tick(1.0f / 60.0f);
        state.ResumeTiming();
        scene.reset();
    }
    state.counters["objects"] = static_cast<double>(n);
}
BENCHMARK(BM_SceneTeardown)
    ->Arg(1000)
    ->Arg(8000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

void BM_SubtreeDestroy(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    maz::Scene scene;
    scene.MakeCurrent();
    for (auto _ : state) {
        state.PauseTiming();
        maz::GameObject* root = scene.CreateObject("Root");
        Fill(scene, n, root);
        scene.Tick(1.0f / 60.0f);
        state.ResumeTiming();
        scene.Destroy(root);
        scene.Tick(1.0f / 60.0f); // the destroy runs at the end of the frame
    }
    state.counters["objects"] = static_cast<double>(n);
}
BENCHMARK(BM_SubtreeDestroy)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

void BM_LevelLoadUnload(benchmark::State& state) {
    maz::Log::SetQuiet(true);
    maz::RegisterMazeTemplates();
    const auto loaded = maz::LoadLevelMap(std::string(MAZ_ASSET_DIR) + "/MAZ/Levels/level_37.tmj");
    if (!loaded.ok()) {
        state.SkipWithError("level_37.tmj did not load");
        return;
    }
    maz::Scene scene;
    scene.MakeCurrent();
    size_t objects = 0;
    for (auto _ : state) {
        maz::GameObject* level = maz::BuildLevel(scene, *loaded.map, nullptr);
        scene.Tick(1.0f / 60.0f);
        objects = scene.objectCount();
        scene.Destroy(level);
        scene.Tick(1.0f / 60.0f);
    }
    state.counters["objects"] = static_cast<double>(objects);
}
BENCHMARK(BM_LevelLoadUnload)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
