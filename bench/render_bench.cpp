// Cost of drawing a frame: the offscreen software target the headless runs use, at the 1080x1920
// reference size, with a maze-like scene (a full-screen floor, N hedge tiles sharing one texture,
// a few labels). Also the sort-and-cull pass alone, on a target too small to cost pixels.
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TextMesh.hpp"
#include "engine/resources/Resources.hpp"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace maz;

SpritePtr Solid(int w, int h, float ppu, uint8_t shade) {
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4, shade);
    for (size_t i = 3; i < px.size(); i += 4)
        px[i] = 255;
    return Resources::CreateSprite("bench", w, h, px.data(), ppu);
}

void BuildMaze(Scene& scene, int hedges) {
    auto* cam = scene.CreateObject("Main Camera", Vec3{0, 0, -10})->AddComponent<Camera>();
    cam->orthographicSize = Camera::FitWidth(100);
    scene.CreateObject("Floor", Vec3{0, 0, 50})->AddComponent<SpriteRenderer>()->sprite =
        Solid(64, 64, 0.5f, 90);
    SpritePtr hedge = Solid(32, 32, 6.4f, 160);
    for (int i = 0; i < hedges; ++i) {
        float x = static_cast<float>(i % 20) * 5 - 47.5f, y = static_cast<float>(i / 20) * 5 - 80;
        scene.CreateObject("Hedge", Vec3{x, y, (y + 200) / 40})->AddComponent<SpriteRenderer>()->sprite =
            hedge;
    }
    for (int i = 0; i < 5; ++i) {
        auto* t = scene.CreateObject("Label", Vec3{0, static_cast<float>(i) * 10 - 20, -1})
                      ->AddComponent<TextMesh>();
        t->text = "Level " + std::to_string(i + 1);
        t->fontSize = 3;
    }
    scene.Tick(1.0f / 60);
}

void BM_RenderFrame1080x1920(benchmark::State& state) {
    Scene scene;
    scene.MakeCurrent();
    auto g = Graphics::CreateOffscreen(1080, 1920);
    BuildMaze(scene, static_cast<int>(state.range(0)));
    for (auto _ : state)
        RenderScene(scene, *g);
    state.counters["drawn"] = scene.System<RenderSystem>().lastFrame().drawn;
}
BENCHMARK(BM_RenderFrame1080x1920)->Arg(0)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_SortAndCull(benchmark::State& state) {
    Scene scene;
    scene.MakeCurrent();
    auto g = Graphics::CreateOffscreen(9, 16);
    BuildMaze(scene, static_cast<int>(state.range(0)));
    for (auto _ : state)
        RenderScene(scene, *g);
}
BENCHMARK(BM_SortAndCull)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
