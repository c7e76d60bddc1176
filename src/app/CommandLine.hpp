#pragma once
// The program's command line:
//   maz [--headless] [--frames N] [--fixed-dt S] [--prefs FILE] [--script FILE] [--screenshot FILE]
//       [--seed N] [--clock UNIX_SECONDS] [--level FILE] [--log FILE] [--width W --height H]
//       [--video none|play:SECONDS] [--help] [--version]
// Values follow their flag as the next argument or after '=' (--frames=90).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace maz {

struct AppOptions {
    bool headless = false;
    int frames = 0;               // quit after this many frames; 0: no limit
    std::optional<float> fixedDt; // frame time in seconds; headless runs use 1/60 without it
    std::string prefsPath;        // "" : the platform's pref folder + "prefs.json"
    std::string scriptPath;
    std::string screenshotPath;
    std::optional<uint64_t> seed;
    std::optional<double> clock; // pins the UTC clock (Unix seconds)
    std::string levelPath;
    std::string logPath;
    int width = 540; // half the 1080x1920 reference
    int height = 960;
    std::string video = "none"; // the desktop rewarded video: "none" or "play:SECONDS"
    bool help = false;
    bool version = false;

    // The frame time of this run: --fixed-dt, else 1/60 when headless, else 0 (measured).
    float FrameTime() const;
};

struct CommandLineResult {
    AppOptions options;
    std::string error; // "" when the line was good; otherwise one line for stderr
    bool ok() const { return error.empty(); }
};

// args excludes the program name.
CommandLineResult ParseCommandLine(const std::vector<std::string>& args);
CommandLineResult ParseCommandLine(int argc, char** argv);

// What --help prints: a usage line and one line per flag.
std::string UsageText();
// What --version prints.
std::string VersionText();

} // namespace maz
