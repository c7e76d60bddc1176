/*
 * Turns the argument list into an AppOptions by looking up each argument in one table of flags.
 * The help text is printed from the same table, so a new row is both parsed and documented. A
 * row's function checks the value and stores it, or returns a reason, to which the parser adds the
 * flag's name and a hint. Parsing stops at the first bad argument and leaves the options taken
 * before it in the result, so check ok() before using them.
 */
#include "app/CommandLine.hpp"

#include "engine/platform/Format.hpp"
#include "engine/sdk/DesktopRewardedVideo.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <string_view>

#ifndef MAZ_VERSION
// Used when the build defines no version; --version then prints "maz 0.0.0".
#define MAZ_VERSION "0.0.0"
#endif

namespace maz {

namespace {

// The largest --width or --height. The messages of both flags spell the number out, so change them
// with it.
constexpr int kMaxSide = 16384;

// Returns "" when the value was taken, else what is wrong with it (without the flag's name).
using Apply = std::function<std::string(AppOptions&, const std::string&)>;

// One row of the table. The value text is both the placeholder shown in the help and the mark that
// the flag needs a value. The views point at string literals, which live as long as the program.
struct Flag {
    std::string_view name;
    std::string_view value; // "" for a switch
    std::string_view help;
    Apply apply;
};

std::string Quoted(const std::string& v) {
    return "'" + v + "'";
}

// The limit is inclusive: with max 16384, "16384" passes and "16385" does not. Text that is no
// number and a number out of range both give nullopt, so the caller needs one message for both.
std::optional<int> PositiveInt(const std::string& v, int max) {
    auto n = Format::ParseInt(v);
    if (!n || *n <= 0 || *n > max) return std::nullopt;
    return n;
}

std::optional<double> Number(const std::string& v) {
    double d = 0;
    const char* end = v.data() + v.size();
    auto [p, ec] = std::from_chars(v.data(), end, d);
    // from_chars stops at the first character it can't use, so the end check refuses "12s". It
    // does accept "inf" and "nan", which the finite check turns away.
    if (ec != std::errc() || p != end || !std::isfinite(d)) return std::nullopt;
    return d;
}

// Built on the first call and const from then on, so the pointers FindFlag hands out stay valid.
// The order of the rows is the order of the help.
const std::vector<Flag>& Flags() {
    static const std::vector<Flag> flags = {
        {"--headless", "", "no window: draw offscreen, frame time 1/60 s unless --fixed-dt",
         [](AppOptions& o, const std::string&) {
             o.headless = true;
             return std::string();
         }},
        {"--frames", "N", "quit after N frames, as a user quitting (quit notices, saves)",
         [](AppOptions& o, const std::string& v) {
             auto n = PositiveInt(v, 1 << 30);
             if (!n) return Quoted(v) + " is not a whole number above 0";
             o.frames = *n;
             // Spelled std::string() because a lambda with two returns must deduce one type; a
             // plain "" would not match the message above.
             return std::string();
         }},
        {"--fixed-dt", "S", "every frame advances S seconds of game time (0 < S <= 1)",
         [](AppOptions& o, const std::string& v) {
             auto s = Format::ParseFloat(v);
             // 0 is refused because FrameTime uses it to mean measured time.
             if (!s || !std::isfinite(*s) || *s <= 0 || *s > 1)
                 return Quoted(v) + " is not a number of seconds above 0 and at most 1";
             o.fixedDt = *s;
             return std::string();
         }},
        {"--prefs", "FILE", "the preference store file (default: the platform's pref folder)",
         [](AppOptions& o, const std::string& v) {
             // Paths are stored as given and not opened here. The parser has already refused an
             // empty one.
             o.prefsPath = v;
             return std::string();
         }},
        {"--script", "FILE", "play an input script (docs/automation.md); exit 3 when an expect failed",
         [](AppOptions& o, const std::string& v) {
             o.scriptPath = v;
             return std::string();
         }},
        {"--screenshot", "FILE", "write a PNG of the last frame at exit",
         [](AppOptions& o, const std::string& v) {
             o.screenshotPath = v;
             return std::string();
         }},
        {"--seed", "N", "seed the game's random numbers (a whole number >= 0)",
         [](AppOptions& o, const std::string& v) {
             uint64_t n = 0;
             const char* end = v.data() + v.size();
             auto [p, ec] = std::from_chars(v.data(), end, n);
             // Parsing into an unsigned type refuses a minus sign and reports overflow, so the
             // full 64-bit range is allowed and nothing wraps.
             if (v.empty() || ec != std::errc() || p != end) return Quoted(v) + " is not a whole number >= 0";
             o.seed = n;
             return std::string();
         }},
        {"--clock", "UNIX_SECONDS", "start the UTC clock at this time; it then advances with game time",
         [](AppOptions& o, const std::string& v) {
             auto t = Number(v);
             if (!t || *t < 0) return Quoted(v) + " is not a number of seconds >= 0";
             o.clock = *t;
             return std::string();
         }},
        {"--level", "FILE", "play this Tiled map (.tmj) as the level of the next match",
         [](AppOptions& o, const std::string& v) {
             o.levelPath = v;
             return std::string();
         }},
        {"--log", "FILE", "also append every log line to FILE",
         [](AppOptions& o, const std::string& v) {
             o.logPath = v;
             return std::string();
         }},
        {"--width", "W", "window or offscreen width in pixels (default 540)",
         [](AppOptions& o, const std::string& v) {
             auto n = PositiveInt(v, kMaxSide);
             if (!n) return Quoted(v) + " is not a width in pixels (1 to 16384)";
             o.width = *n;
             return std::string();
         }},
        {"--height", "H", "window or offscreen height in pixels (default 960)",
         [](AppOptions& o, const std::string& v) {
             auto n = PositiveInt(v, kMaxSide);
             if (!n) return Quoted(v) + " is not a height in pixels (1 to 16384)";
             o.height = *n;
             return std::string();
         }},
        {"--video", "none|play:SECONDS", "the desktop rewarded video: never available, or plays then rewards",
         [](AppOptions& o, const std::string& v) {
             // The parsed mode is thrown away: the call only checks the text, which is stored as a
             // string.
             DesktopRewardedVideo::Mode mode;
             if (!DesktopRewardedVideo::ParseSetting(v, mode))
                 return Quoted(v) + " is neither 'none' nor 'play:SECONDS'";
             o.video = v;
             return std::string();
         }},
        {"--help", "", "print this help and exit",
         [](AppOptions& o, const std::string&) {
             // Parsing goes on after --help, so a bad argument behind it is still an error.
             o.help = true;
             return std::string();
         }},
        {"--version", "", "print the version and exit",
         [](AppOptions& o, const std::string&) {
             o.version = true;
             return std::string();
         }},
    };
    return flags;
}

const Flag* FindFlag(std::string_view name) {
    for (const Flag& f : Flags())
        if (f.name == name) return &f;
    return nullptr;
}

} // namespace

float AppOptions::FrameTime() const {
    // Tests whether the flag was given, not its value. A given time wins with and without a
    // window.
    if (fixedDt) return *fixedDt;
    return headless ? 1.0f / 60.0f : 0.0f;
}

// A flag given twice keeps its last value, as each one overwrites the option.
CommandLineResult ParseCommandLine(const std::vector<std::string>& args) {
    CommandLineResult r;
    // Returns a copy of r, with the options taken so far and the message.
    auto fail = [&r](std::string message) {
        r.error = "maz: " + std::move(message) + " (see maz --help)";
        return r;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        std::string name = arg;
        std::optional<std::string> inlineValue;
        // Splits at the first '=' only, so a value may hold more of them: "--prefs=a=b.json" gives
        // the name "--prefs" and the value "a=b.json".
        if (size_t eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            name = arg.substr(0, eq);
            inlineValue = arg.substr(eq + 1);
        }
        const Flag* flag = FindFlag(name);
        if (!flag) {
            if (arg.rfind("-", 0) == 0) return fail("unknown option " + Quoted(name));
            return fail("unexpected argument " + Quoted(arg));
        }
        std::string value;
        if (flag->value.empty()) {
            // Also refuses "--headless=", where the inline value is present but empty.
            if (inlineValue) return fail(std::string(flag->name) + " takes no value");
        } else if (inlineValue) {
            value = *inlineValue;
        } else if (i + 1 < args.size()) {
            // Moves i past the value so the loop doesn't read it as a flag. The value is taken
            // whatever it looks like, even with a leading dash.
            value = args[++i];
        } else {
            return fail(std::string(flag->name) + " needs a value: " + std::string(flag->value));
        }
        // Catches "--prefs=" and an empty next argument, so the row functions that take a value
        // get a non-empty one.
        if (!flag->value.empty() && value.empty())
            return fail(std::string(flag->name) + " needs a value: " + std::string(flag->value));
        if (std::string why = flag->apply(r.options, value); !why.empty())
            return fail(std::string(flag->name) + ": " + why);
    }
    return r;
}

CommandLineResult ParseCommandLine(int argc, char** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    return ParseCommandLine(args);
}

std::string UsageText() {
    std::string out = "usage: maz [options]\n\nMAZ, a maze game. Options:\n";
    // The longest "name value" sets the column: "--video none|play:SECONDS" has 25 characters, so
    // with the indent of 2 and a gap of 2 the help texts start after 29.
    size_t width = 0;
    for (const Flag& f : Flags())
        width = std::max(width, f.name.size() + (f.value.empty() ? 0 : f.value.size() + 1));
    for (const Flag& f : Flags()) {
        std::string left(2, ' ');
        left.append(f.name);
        if (!f.value.empty()) left.append(1, ' ').append(f.value);
        left.resize(width + 4, ' ');
        out.append(left).append(f.help).append(1, '\n');
    }
    out += "\nExit codes: 0 done, 1 could not start or save, 2 bad argument or script, 3 a script step "
           "failed.\n";
    return out;
}

std::string VersionText() {
    return std::string("maz ") + MAZ_VERSION;
}

} // namespace maz
