// The whole program, from exec to its first interactive frame and out again: `maz --headless` with
// a script that waits for the first screen (the legal popup on a first launch, the world map on a
// returning one), lets it draw two frames and quits. Each run is a new process (fork and exec),
// timed on the wall clock; its peak resident memory comes from the kernel's accounting of the
// finished child. The labels give the goals.
//   BM_FirstLaunch      no preference file: loading screen, then the legal screen
//   BM_ReturningLaunch  a saved game (tests/e2e/later_launch.prefs.json): the world map
//   BM_LevelLaunch      a saved game, level 1 played to its first frames: peak memory of a level
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Folder {
    fs::path path = fs::temp_directory_path() / ("maz-launch-bench-" + std::to_string(::getpid()));
    Folder() { fs::create_directories(path); }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

// Runs maz once; false when it could not run or did not exit 0.
bool RunMaz(const std::vector<std::string>& args, double& seconds, double& peakMiB) {
    std::vector<char*> argv;
    std::string binary = MAZ_BINARY;
    argv.push_back(binary.data());
    std::vector<std::string> copy = args;
    for (std::string& a : copy)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid < 0) return false;
    if (pid == 0) {
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    if (::wait4(pid, &status, 0, &usage) != pid) return false;
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void Launch(benchmark::State& state, const char* script, bool savedGame, const char* goal) {
    Folder folder;
    const fs::path scriptFile = folder.path / "script.txt";
    std::ofstream(scriptFile) << script;
    const fs::path prefs = folder.path / "prefs.json";
    double peak = 0;
    for (auto _ : state) {
        std::error_code ec;
        fs::remove(prefs, ec);
        if (savedGame) fs::copy_file(fs::path(MAZ_E2E_DIR) / "later_launch.prefs.json", prefs, ec);
        double seconds = 0, mib = 0;
        if (!RunMaz({"--headless", "--script", scriptFile.string(), "--prefs", prefs.string(), "--seed", "1",
                     "--clock", "1800000000"},
                    seconds, mib)) {
            state.SkipWithError("maz did not run through");
            break;
        }
        state.SetIterationTime(seconds);
        peak = std::max(peak, mib);
    }
    state.counters["peak_MiB"] = peak;
    state.SetLabel(goal);
}

void BM_FirstLaunch(benchmark::State& state) {
    Launch(state, "wait-for 20 LegalPopup\nframes 2\n", false, "goal <= 150 ms, <= 80 MB");
}
void BM_ReturningLaunch(benchmark::State& state) {
    Launch(state, "wait-for 20 WorldMap\nframes 2\n", true, "goal <= 150 ms, <= 80 MB");
}
void BM_LevelLaunch(benchmark::State& state) {
    Launch(state,
           "wait-for 20 WorldMap\nwait 1\ntap-object WorldMapLevel 1\nwait-for 5 PlayLevelPopup\nwait 1\n"
           "tap-object PlayLevelPopup/Background.PanelPlay.ButtonPlay\nwait-for 5 MatchScene\nwait 1\n",
           true, "peak goal <= 80 MB");
}
BENCHMARK(BM_FirstLaunch)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReturningLaunch)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelLaunch)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
