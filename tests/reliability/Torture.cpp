// The crash test: plays a scripted session of the game again and again on one prefs file and
// kills it with SIGKILL at a random moment of each run. After every kill the prefs file must load
// whole (no entry dropped, the game state readable) and hold exactly what the last completed save
// wrote, or what a save under way when the kill came wrote (its rename had happened); never less,
// never a torn file, never a file set aside.
//
//   maz_torture --maz PATH --script FILE --prefs START.json --out FOLDER [--kills N] [--seed S]
//               [--max-ms MS] [--runner PROGRAM]
//
// --runner starts the game through PROGRAM (a cross build's emulator: qemu-aarch64).
//
// The game names each save in the trace (MAZ_SAVE_TRACE): "saving HASH" before the write and
// "saved HASH" after it. The kill moments are random (seeded) wall-clock delays: that is the point
// of the test, and why it is not a unit test.
#include "engine/platform/FileIo.hpp"
#include "engine/platform/Prefs.hpp"
#include "game/GameStateData.hpp"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <signal.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using namespace maz;

namespace {

struct Options {
    std::string maz, script, prefs, out, runner;
    int kills = 20;
    unsigned seed = 1;
    int maxMs = 8000;
};

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) out.push_back(line);
    return out;
}

// What the file may hold after the kill: the hash of the last completed save, or of the save
// that was under way (its "saving" line is the trace's last).
struct Expected {
    std::string completed; // "" when no save completed in this run
    std::string underWay;  // "" when none was
    int saves = 0;
};

Expected FromTrace(const std::string& trace) {
    Expected e;
    for (const std::string& line : Lines(trace)) {
        if (line.rfind("saving ", 0) == 0) {
            e.underWay = line.substr(7);
        } else if (line.rfind("saved ", 0) == 0) {
            e.completed = line.substr(6);
            e.underWay.clear();
            ++e.saves;
        } else if (line.rfind("failed ", 0) == 0) {
            e.underWay.clear();
        }
    }
    return e;
}

// Checks the prefs file after a run. "" when it is good, else what is wrong.
std::string Check(const std::string& prefsPath, const std::string& before, const Expected& e) {
    FileIo::ReadResult read = FileIo::ReadWhole(prefsPath);
    if (!read.content) return "the prefs file cannot be read: " + (read.missing ? "missing" : read.error);
    const std::string& text = *read.content;
    PreferenceStore store;
    if (!store.FromJsonText(text)) return "the prefs file does not load whole";
    if (store.HasKey("gamestate")) {
        auto state = GameStateData::FromJsonText(store.GetString("gamestate"));
        if (!state) return "the game state cannot be read";
        if (!state->repairs.empty()) return "the game state needed repairs: " + state->repairs.front();
    }
    // The last completed save of this run, or when none completed, the file the run started on;
    // or else the save under way at the kill, whose rename had happened.
    const std::string hash = PreferenceStore::TextHash(text);
    const std::string last = e.completed.empty() ? PreferenceStore::TextHash(before) : e.completed;
    if (hash != last && hash != e.underWay)
        return "the file (" + hash + ") is neither the last completed save (" + last +
               ") nor the one under way (" + (e.underWay.empty() ? std::string("none") : e.underWay) + ")";
    for (const auto& entry : fs::directory_iterator(fs::path(prefsPath).parent_path()))
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos)
            return "a file was set aside: " + entry.path().string();
    return "";
}

bool ParseArgs(int argc, char** argv, Options& o) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string k = argv[i], v = argv[i + 1];
        if (k == "--maz")
            o.maz = v;
        else if (k == "--script")
            o.script = v;
        else if (k == "--prefs")
            o.prefs = v;
        else if (k == "--out")
            o.out = v;
        else if (k == "--kills")
            o.kills = std::atoi(v.c_str());
        else if (k == "--seed")
            o.seed = static_cast<unsigned>(std::strtoul(v.c_str(), nullptr, 10));
        else if (k == "--max-ms")
            o.maxMs = std::atoi(v.c_str());
        else if (k == "--runner")
            o.runner = v;
        else
            return false;
    }
    return !o.maz.empty() && !o.script.empty() && !o.prefs.empty() && !o.out.empty() && o.kills > 0 &&
           o.maxMs > 0;
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    if (!ParseArgs(argc, argv, o)) {
        std::fprintf(stderr, "usage: maz_torture --maz PATH --script FILE --prefs START.json --out FOLDER "
                             "[--kills N] [--seed S] [--max-ms MS] [--runner PROGRAM]\n");
        return 2;
    }
    fs::remove_all(o.out);
    fs::create_directories(o.out);
    const std::string prefs = (fs::path(o.out) / "prefs.json").string();
    const std::string trace = (fs::path(o.out) / "trace.txt").string();
    const std::string log = (fs::path(o.out) / "log.txt").string();
    fs::copy_file(o.prefs, prefs);

    std::mt19937 random(o.seed);
    std::uniform_int_distribution<int> delay(0, o.maxMs);
    int killed = 0, finished = 0, totalSaves = 0, underWayHeld = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int run = 0; run < o.kills; ++run) {
        const std::string before = Read(prefs);
        fs::remove(trace);
        fs::remove(log);
        const int waitMs = delay(random);
        const std::string clock = std::to_string(1700000000 + run * 600);
        const std::string seed = std::to_string(run + 1);
        pid_t child = ::fork();
        if (child == 0) {
            ::setenv("MAZ_SAVE_TRACE", trace.c_str(), 1);
            ::setenv("SDL_AUDIODRIVER", "dummy", 1);
            std::freopen("/dev/null", "w", stderr);
            if (!o.runner.empty())
                ::execl(o.runner.c_str(), o.runner.c_str(), o.maz.c_str(), "--headless", "--prefs",
                        prefs.c_str(), "--script", o.script.c_str(), "--log", log.c_str(), "--clock",
                        clock.c_str(), "--seed", seed.c_str(), static_cast<char*>(nullptr));
            ::execl(o.maz.c_str(), o.maz.c_str(), "--headless", "--prefs", prefs.c_str(), "--script",
                    o.script.c_str(), "--log", log.c_str(), "--clock", clock.c_str(), "--seed", seed.c_str(),
                    static_cast<char*>(nullptr));
            std::_Exit(127);
        }
        if (child < 0) {
            std::perror("fork");
            return 1;
        }
        int status = 0;
        bool exited = false;
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
        while (std::chrono::steady_clock::now() < until) {
            if (::waitpid(child, &status, WNOHANG) == child) {
                exited = true;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        if (!exited) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
        }
        if (WIFSIGNALED(status) && WTERMSIG(status) != SIGKILL) {
            std::fprintf(stderr, "run %d: the game died of signal %d by itself (see %s)\n", run,
                         WTERMSIG(status), log.c_str());
            return 1;
        }
        if (WIFEXITED(status)) {
            const int code = WEXITSTATUS(status);
            if (code != 0 && code != 3) { // 3: an expect of the session failed on a later launch
                std::fprintf(stderr, "run %d: the game exited with %d (see %s)\n", run, code, log.c_str());
                return 1;
            }
            ++finished;
        } else {
            ++killed;
        }
        const Expected e = FromTrace(Read(trace));
        totalSaves += e.saves;
        const std::string problem = Check(prefs, before, e);
        if (!problem.empty()) {
            std::fprintf(stderr, "run %d (killed after %d ms): %s\n", run, waitMs, problem.c_str());
            return 1;
        }
        if (!e.underWay.empty() && PreferenceStore::TextHash(Read(prefs)) == e.underWay) ++underWayHeld;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("maz_torture: %d runs (%d killed, %d ran through), %d completed saves, %d kills landed "
                "between a save's rename and its trace line; every file loaded and held the last save "
                "(%.0f s)\n",
                o.kills, killed, finished, totalSaves, underWayHeld, seconds);
    return 0;
}
