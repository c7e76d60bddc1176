// Cost of one fixed physics step in a maze-like world: one static body with 500 wall fixtures
// (border and hedge cells of 20 units), 50 dynamic circles bouncing through the corridors and 300
// trigger coins. The step covers the transform sync, the Box2D step, the write-back, our overlap
// pass and the contact dispatch.
//   BM_FixedStep               coins lie still
//   BM_FixedStep_BobbingCoins  every coin moved by a transform write each step (tweened pick-ups)
//   BM_Raycast                 one masked ray across the maze (with the sync it starts with)
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/physics/TilemapCollider2D.hpp"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

using namespace maz;

constexpr int kGrid = 40;   // cells per side
constexpr float kCell = 20; // world units per cell
constexpr int kWalls = 500;
constexpr int kMovers = 50;
constexpr int kCoins = 300;
constexpr float kStep = 1.0f / 50;

// Small deterministic generator (the layout must not change between runs).
struct Lcg {
    uint64_t s = 0x9E3779B97F4A7C15ull;
    uint32_t Next() {
        s = s * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<uint32_t>(s >> 33);
    }
    int Below(int n) { return static_cast<int>(Next() % static_cast<uint32_t>(n)); }
};

class Counter : public Component {
    MAZ_COMPONENT(Counter, Component)
public:
    int inside = 0;
    void OnTriggerEnter(GameObject&) override { ++inside; }
    void OnTriggerExit(GameObject&) override { --inside; }
};

struct Maze {
    Scene scene;
    std::vector<GameObject*> coins;
    std::vector<Vec3> coinHome;

    Maze() {
        scene.MakeCurrent();
        std::vector<bool> wall(kGrid * kGrid, false);
        int walls = 0;
        for (int i = 0; i < kGrid; ++i)
            for (int j : {0, kGrid - 1}) {
                for (int idx : {j * kGrid + i, i * kGrid + j})
                    if (!wall[static_cast<size_t>(idx)]) {
                        wall[static_cast<size_t>(idx)] = true;
                        ++walls;
                    }
            }
        Lcg rng;
        while (walls < kWalls) {
            int idx = rng.Below(kGrid * kGrid);
            if (wall[static_cast<size_t>(idx)]) continue;
            wall[static_cast<size_t>(idx)] = true;
            ++walls;
        }
        GameObject* hedges = scene.CreateObject("Hedges");
        auto* tiles = hedges->AddComponent<TilemapCollider2D>();
        std::vector<Rect> cells;
        std::vector<Vec2> free;
        for (int y = 0; y < kGrid; ++y)
            for (int x = 0; x < kGrid; ++x) {
                Rect r{x * kCell, y * kCell, kCell, kCell};
                if (wall[static_cast<size_t>(y * kGrid + x)])
                    cells.push_back(r);
                else
                    free.push_back(r.Center());
            }
        tiles->SetCells(std::move(cells));

        for (int i = 0; i < kMovers; ++i) {
            Vec2 at = free[static_cast<size_t>(rng.Below(static_cast<int>(free.size())))];
            GameObject* g = scene.CreateObject("Mover", Vec3{at.x, at.y, 0});
            auto* c = g->AddComponent<CircleCollider2D>();
            c->SetRadius(6);
            c->SetBounciness(1);
            c->SetFriction(0);
            auto* rb = g->AddComponent<Rigidbody2D>();
            float a = static_cast<float>(rng.Below(6283)) / 1000.0f;
            rb->SetVelocity({std::cos(a) * 120, std::sin(a) * 120});
            g->AddComponent<Counter>();
        }
        for (int i = 0; i < kCoins; ++i) {
            Vec2 at = free[static_cast<size_t>(rng.Below(static_cast<int>(free.size())))];
            GameObject* g = scene.CreateObject("Coin", Vec3{at.x, at.y, 0});
            auto* c = g->AddComponent<CircleCollider2D>();
            c->SetRadius(4);
            c->SetTrigger(true);
            g->AddComponent<Counter>();
            coins.push_back(g);
            coinHome.push_back(g->transform().position());
        }
        PhysicsWorld& w = scene.System<PhysicsWorld>();
        for (int i = 0; i < 50; ++i)
            w.FixedStep(kStep); // settle: contacts exist, caches warm
    }
};

void BM_FixedStep(benchmark::State& state) {
    Maze maze;
    PhysicsWorld& w = maze.scene.System<PhysicsWorld>();
    for (auto _ : state)
        w.FixedStep(kStep);
    state.counters["fixtures"] = static_cast<double>(w.fixtureCount());
    state.counters["bodies"] = static_cast<double>(w.bodyCount());
}
BENCHMARK(BM_FixedStep)->Unit(benchmark::kMicrosecond);

void BM_FixedStep_BobbingCoins(benchmark::State& state) {
    Maze maze;
    PhysicsWorld& w = maze.scene.System<PhysicsWorld>();
    int frame = 0;
    for (auto _ : state) {
        float dy = std::sin(static_cast<float>(++frame) * 0.2f) * 2;
        for (size_t i = 0; i < maze.coins.size(); ++i) {
            Vec3 p = maze.coinHome[i];
            p.y += dy;
            maze.coins[i]->transform().SetPosition(p);
        }
        w.FixedStep(kStep);
    }
}
BENCHMARK(BM_FixedStep_BobbingCoins)->Unit(benchmark::kMicrosecond);

void BM_Raycast(benchmark::State& state) {
    Maze maze;
    PhysicsWorld& w = maze.scene.System<PhysicsWorld>();
    int i = 0;
    for (auto _ : state) {
        float a = static_cast<float>(++i % 628) / 100.0f;
        RaycastHit2D hit =
            w.Raycast({kGrid * kCell / 2, kGrid * kCell / 2}, {std::cos(a), std::sin(a)}, 2000);
        benchmark::DoNotOptimize(hit);
    }
}
BENCHMARK(BM_Raycast)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
