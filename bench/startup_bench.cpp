// Headless start to the first frame: SDL start-up with the dummy drivers, the offscreen graphics,
// the boot scene (the UI hooks and the test scene) and one frame (events, tick, draw), then the
// teardown. This is what `maz --headless` pays before it shows anything, fonts included (the
// first frame lays out and rasterises the texts). Report the median of the repetitions.
#include "app/App.hpp"
#include "engine/platform/AppPlatform.hpp"

#include "engine/core/Scene.hpp"
#include "engine/input/PlatformEvents.hpp"
#include "engine/platform/Log.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/render/Renderer.hpp"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void BM_HeadlessStartToFirstFrame(benchmark::State& state) {
    maz::Log::SetQuiet(true);
    for (auto _ : state) {
        if (!maz::AppPlatform::Init(true)) {
            state.SkipWithError("SDL could not start");
            break;
        }
        {
            auto graphics = maz::Graphics::CreateOffscreen(540, 960);
            if (!graphics) {
                state.SkipWithError("no offscreen graphics");
                break;
            }
            maz::Scene scene;
            scene.MakeCurrent();
            maz::PrepareBootScene(scene);
            maz::PumpPlatformEvents(graphics->Width(), graphics->Height());
            scene.Tick(1.0f / 60.0f);
            maz::RenderScene(scene, *graphics);
            benchmark::DoNotOptimize(graphics->ReadPixel(270, 480));
        }
        maz::SetOverlayPass({});
        maz::AppPlatform::Shutdown();
    }
}
BENCHMARK(BM_HeadlessStartToFirstFrame)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
