// Cost of one frame of the scene loop (scene.Tick with the fixed frame time) with 0, 1k and 10k
// objects, each carrying a component that overrides Update with a trivial counter. Measures the
// lifecycle's per-frame walk, not drawing. Report the median of the repetitions.
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"

#include <benchmark/benchmark.h>

#include <string>

namespace {

class Counter : public maz::Component {
    MAZ_COMPONENT(Counter, maz::Component)
public:
    int frames = 0;
    void Update() override { ++frames; }
};

void BM_SceneTick(benchmark::State& state) {
    maz::Scene scene;
    scene.MakeCurrent();
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i)
        scene.CreateObject("Obj " + std::to_string(i))->AddComponent<Counter>();
    scene.Tick(1.0f / 60.0f); // the Starts run here, outside the measurement
    for (auto _ : state)
        scene.Tick(1.0f / 60.0f);
    state.counters["objects"] = static_cast<double>(n);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_SceneTick)
    ->Arg(0)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
