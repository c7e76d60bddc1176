// The soak: plays the game with random input for a stretch of game time and checks that it ran
// through (the frames advanced to the end of the script, no crash, no sanitizer report) and that
// nothing unexpected was logged. Meant for an ASan+UBSan build of maz (the `fuzz` or `asan` preset).
//
//   maz_soak --maz PATH --out FOLDER [--seconds GAME_SECONDS] [--seed S] [--prefs START.json]
//
// The input mixes random taps, drags, stick and key holds, pause and resume, and taps on the
// buttons a player meets on every screen (legal, world map, popups, match, settings, home); a tap
// on a button that is not there is the soak's own miss (the script step fails and is not counted).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char* const kButtons[] = {
    "LegalPopup/Background.CheckButton",
    "LegalPopup/Background.SubmitButton",
    "WorldMapLevel 1",
    "WorldMapLevel 2",
    "WorldMapLevel 3",
    "WorldMapLevel 6",
    "PlayLevelPopup/Background.PanelPlay.ButtonPlay",
    "PlayLevelPopup/Background.PanelShowVideo.ButtonShowVideo",
    "PlayLevelPopup/Background.ButtonClose",
    "MatchRewardPopup/Background.PanelReward.ButtonCollect",
    "MatchHeaderPanel/ButtonCancel",
    "MatchCancelPopup/Background.ButtonCancel",
    "MatchCancelPopup/Background.ButtonClose",
    "MatchFooterPanel/Footer.ButtonSettings",
    "SettingsPopup/Background.PanelMusic.CheckButton",
    "SettingsPopup/Background.PanelAnalytics.CheckButton",
    "SettingsPopup/Background.ButtonClose",
    "LoginBonusPopup/Background.PanelShowVideo.ButtonCollect",
    "WorldMapHomeControls/ButtonHome",
    "HomeWorldMapControls/ButtonWorldMap",
    "HomeField",
    "Companion 1",
    "TamagotchiPopup/Background.ButtonClose",
};
const char* const kKeys[] = {"left", "right", "up", "down", "w", "a", "s", "d", "space", "escape"};

struct Options {
    std::string maz, out, prefs;
    double seconds = 120;
    unsigned seed = 1;
};

// A random script of about `seconds` of game time.
std::string MakeScript(double seconds, unsigned seed) {
    std::mt19937 r(seed);
    auto uniform = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(r); };
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(r); };
    std::ostringstream s;
    s << "# soak, seed " << seed << "\nwait 2\n";
    double t = 2;
    while (t < seconds) {
        const int kind = pick(100);
        if (kind < 30) {
            s << "tap " << pick(540) << " " << pick(960) << "\n";
        } else if (kind < 55) {
            s << "tap-object " << kButtons[pick(static_cast<int>(std::size(kButtons)))] << "\n";
        } else if (kind < 70) {
            const double d = uniform(0.2, 2.0);
            s << "stick " << uniform(-1, 1) << " " << uniform(-1, 1) << " " << d << "\n";
            t += d;
        } else if (kind < 78) {
            const double d = uniform(0.1, 1.0);
            s << "drag " << pick(540) << " " << pick(960) << " " << pick(540) << " " << pick(960) << " " << d
              << "\n";
            t += d;
        } else if (kind < 85) {
            const double d = uniform(0.1, 1.0);
            s << "key " << kKeys[pick(static_cast<int>(std::size(kKeys)))] << " " << d << "\n";
            t += d;
        } else if (kind < 88) {
            s << "pause\nframes " << pick(3) << "\nresume\n";
        } else if (kind < 94) {
            // Into a match of one of the first levels, a walk about, and out one way or another.
            // First back to a bare world map from wherever the random input left the game.
            s << "tap-object HomeWorldMapControls/ButtonWorldMap\nwait 1.5\n"
                 "tap-object SettingsPopup/Background.ButtonClose\nwait 1\n"
                 "tap-object PlayLevelPopup/Background.ButtonClose\nwait 1\n"
              << "tap-object WorldMapLevel " << 1 + pick(3) << "\nwait 1.5\n"
              << "tap-object PlayLevelPopup/Background.PanelPlay.ButtonPlay\nwait 2\nexpect-object "
                 "MatchScene\n";
            for (int i = 0; i < 4; ++i)
                s << "stick " << uniform(-1, 1) << " " << uniform(-1, 1) << " 0.8\n";
            s << (pick(2) ? "tap-object MatchHeaderPanel/ButtonCancel\nwait 1\n"
                            "tap-object MatchCancelPopup/Background.ButtonCancel\nwait 2\n"
                          : "tap-object MatchRewardPopup/Background.PanelReward.ButtonCollect\nwait 2\n");
            t += 15.7;
        } else if (kind < 97) {
            // The home screen and back.
            s << "tap-object WorldMapHomeControls/ButtonHome\nwait 1.5\ntap-object HomeField\nwait 0.5\n"
                 "tap-object Companion 1\nwait 1\ntap-object TamagotchiPopup/Background.ButtonClose\nwait 1\n"
                 "tap-object HomeWorldMapControls/ButtonWorldMap\nwait 1.5\n";
            t += 5.5;
        } else {
            // The settings popup, a switch flipped and back.
            s << "tap-object MatchFooterPanel/Footer.ButtonSettings\nwait 1\n"
                 "tap-object SettingsPopup/Background.PanelMusic.CheckButton\nwait 0.5\n"
                 "tap-object SettingsPopup/Background.ButtonClose\nwait 1\n";
            t += 2.5;
        }
        const double w = uniform(0.05, 1.5);
        s << "wait " << w << "\n";
        t += w;
    }
    // The frames advanced to here: the game is still there and answers.
    s << "expect-object GameManager\nquit\n";
    return s.str();
}

// The log lines that are not the soak's own misses: every "[error]" line except failed script
// steps, and every sanitizer report.
std::vector<std::string> UnexpectedLines(const std::string& log) {
    std::vector<std::string> out;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);) {
        const bool error = line.rfind("[error]", 0) == 0;
        const bool sanitizer = line.find("ERROR: AddressSanitizer") != std::string::npos ||
                               line.find("runtime error:") != std::string::npos ||
                               line.find("ERROR: LeakSanitizer") != std::string::npos;
        const bool miss = line.rfind("[error] script ", 0) == 0;
        if (sanitizer || (error && !miss)) out.push_back(line);
    }
    return out;
}

bool ParseArgs(int argc, char** argv, Options& o) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string k = argv[i], v = argv[i + 1];
        if (k == "--maz")
            o.maz = v;
        else if (k == "--out")
            o.out = v;
        else if (k == "--prefs")
            o.prefs = v;
        else if (k == "--seconds")
            o.seconds = std::atof(v.c_str());
        else if (k == "--seed")
            o.seed = static_cast<unsigned>(std::strtoul(v.c_str(), nullptr, 10));
        else
            return false;
    }
    return !o.maz.empty() && !o.out.empty() && o.seconds > 0;
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    if (!ParseArgs(argc, argv, o)) {
        std::fprintf(stderr,
                     "usage: maz_soak --maz PATH --out FOLDER [--seconds S] [--seed N] [--prefs FILE]\n");
        return 2;
    }
    fs::remove_all(o.out);
    fs::create_directories(o.out);
    const std::string script = (fs::path(o.out) / "soak.txt").string();
    const std::string prefs = (fs::path(o.out) / "prefs.json").string();
    const std::string log = (fs::path(o.out) / "log.txt").string();
    const std::string output = (fs::path(o.out) / "output.txt").string();
    std::ofstream(script) << MakeScript(o.seconds, o.seed);
    if (!o.prefs.empty()) fs::copy_file(o.prefs, prefs);

    const std::string seed = std::to_string(o.seed);
    pid_t child = ::fork();
    if (child == 0) {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::freopen(output.c_str(), "w", stderr);
        std::freopen(output.c_str(), "a", stdout);
        ::execl(o.maz.c_str(), o.maz.c_str(), "--headless", "--prefs", prefs.c_str(), "--script",
                script.c_str(), "--log", log.c_str(), "--seed", seed.c_str(), "--clock", "1700000000",
                static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    std::ifstream a(log), b(output);
    std::stringstream text;
    text << a.rdbuf() << "\n" << b.rdbuf();
    const std::vector<std::string> unexpected = UnexpectedLines(text.str());
    int misses = 0, matchesMissed = 0, matches = 0;
    std::ifstream logOnly(log); // stderr repeats the log's lines: count them once
    for (std::string line; std::getline(logOnly, line);) {
        if (line.rfind("[error] script ", 0) == 0 && line.find("no active object") != std::string::npos)
            ++misses;
        if (line.find("expect-object MatchScene: no active object") != std::string::npos) ++matchesMissed;
    }
    {
        std::ifstream in(script);
        for (std::string line; std::getline(in, line);)
            if (line == "expect-object MatchScene") ++matches;
    }
    const bool ranThrough = WIFEXITED(status) && (WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == 3);
    if (!ranThrough || !unexpected.empty()) {
        if (WIFSIGNALED(status))
            std::fprintf(stderr, "maz_soak: the game died of signal %d\n", WTERMSIG(status));
        if (WIFEXITED(status))
            std::fprintf(stderr, "maz_soak: the game exited with %d\n", WEXITSTATUS(status));
        for (const std::string& line : unexpected)
            std::fprintf(stderr, "maz_soak: unexpected: %s\n", line.c_str());
        std::fprintf(stderr, "maz_soak: script %s, log %s, output %s\n", script.c_str(), log.c_str(),
                     output.c_str());
        return 1;
    }
    // The last step must have run: a game that stopped advancing would not have reached it.
    if (text.str().find("expect-object GameManager") != std::string::npos) {
        std::fprintf(stderr, "maz_soak: the game was gone by the end of the script\n");
        return 1;
    }
    std::printf(
        "maz_soak: %.0f s of game time (seed %u) ran through, %d of %d tries at a match got into one; "
        "%d taps on buttons that were not there\n",
        o.seconds, o.seed, matches - matchesMissed, matches, misses);
    return 0;
}
