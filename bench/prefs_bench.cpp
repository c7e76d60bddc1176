// Cost of PreferenceStore::Save() for a store of about 20 KB (a well-played game's prefs):
// serialising, writing the temp file, fsync, rename and the folder fsync.
// The store goes into a fresh folder under $MAZ_BENCH_DIR (default: the system temp folder);
// point it at the disk you care about, since a RAM-backed /tmp makes fsync nearly free.
#include "engine/platform/Log.hpp"
#include "engine/platform/Prefs.hpp"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct BenchFolder {
    fs::path path;
    BenchFolder() {
        const char* base = std::getenv("MAZ_BENCH_DIR");
        path = fs::path(base ? base : fs::temp_directory_path().string()) /
               ("maz-prefs-bench-" + std::to_string(::getpid()));
        fs::create_directories(path);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;
    ~BenchFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

// Keys shaped like the game's: currencies, skills, merge cells, items, levels, a game state blob.
void Fill(maz::PreferenceStore& store, size_t targetBytes) {
    const char* colours[] = {"White", "Blue", "Red", "Yellow", "Green"};
    for (const char* colour : colours)
        for (int n = 1; n <= 10; ++n)
            store.SetInt(std::string("Currency_") + colour + "_" + std::to_string(n), n * 37);
    for (int i = 0; i < 60; ++i) {
        store.SetInt("Cell_" + std::to_string(i), i % 7);
        store.SetInt("Cell_CoinValue_" + std::to_string(i), i * 13);
    }
    for (int id = 0; id < 40; ++id) {
        store.SetFloat("SpeedRun_Level_" + std::to_string(id), 12.5f + static_cast<float>(id) * 0.37f);
        store.SetInt("Item_Weapon_" + std::to_string(id) + "_IsCollected", id % 2);
    }
    store.SetString("gamestate", "{\"levels\":[]}");
    // Grow the game state text until the whole store is the target size.
    std::string state = "{\"levels\":[";
    for (int level = 0; store.ToJsonText().size() < targetBytes; ++level) {
        if (level) state += ',';
        state += "{\"id\":" + std::to_string(level) + ",\"stars\":3,\"bestTime\":42.125,\"unlocked\":true}";
        store.SetString("gamestate", state + "]}");
    }
}

void BM_PrefsSave20KB(benchmark::State& state) {
    maz::Log::SetQuiet(true);
    BenchFolder folder;
    maz::PreferenceStore store;
    store.Open((folder.path / "prefs.json").string());
    Fill(store, 20 * 1024);
    const size_t bytes = store.ToJsonText().size();
    int xp = 0;
    for (auto _ : state) {
        store.SetInt("PlayerXP", ++xp); // a real save follows a change
        if (!store.Save()) {
            state.SkipWithError("Save() failed");
            break;
        }
    }
    state.counters["file_bytes"] = static_cast<double>(bytes);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
}
BENCHMARK(BM_PrefsSave20KB)->Unit(benchmark::kMicrosecond);

// The serialising part alone, to tell it apart from the disk's share.
void BM_PrefsToJsonText20KB(benchmark::State& state) {
    maz::PreferenceStore store;
    Fill(store, 20 * 1024);
    for (auto _ : state)
        benchmark::DoNotOptimize(store.ToJsonText());
}
BENCHMARK(BM_PrefsToJsonText20KB)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
