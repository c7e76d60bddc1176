/*
 * Pins down how command-line arguments become AppOptions: the defaults, the accepted forms of each
 * option, the refused lines with their messages, and the usage and version texts. Good and bad
 * lines are tables of cases run through one loop each, so a new option form is one more row. A
 * good row checks just the fields it is about; a bad row gives a part of the message it expects.
 */
#include "app/CommandLine.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace maz {
namespace {

// Lets a test write the arguments as a braced list. The program's own name is not among them: the
// first entry is already an option.
CommandLineResult Parse(std::vector<std::string> args) {
    return ParseCommandLine(args);
}

TEST(CommandLineTest, DefaultsAreAHalfSizeWindowWithMeasuredFrames) {
    auto r = Parse({});
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_FALSE(r.options.headless);
    EXPECT_EQ(r.options.width, 540);
    EXPECT_EQ(r.options.height, 960);
    // Zero means no limit was given. It cannot be typed in, since "--frames 0" is among the
    // refused lines below.
    EXPECT_EQ(r.options.frames, 0);
    // Without --headless or --fixed-dt there is no fixed step, and 0 says so; --headless alone
    // makes it 1/60.
    EXPECT_EQ(r.options.FrameTime(), 0.0f);
    EXPECT_EQ(r.options.video, "none");
    // Seed and clock are optionals, so "not given" stays apart from a given zero: "--seed=0" below
    // yields a value.
    EXPECT_FALSE(r.options.seed);
    EXPECT_FALSE(r.options.clock);
}

// A value may follow as the next argument or after "=", and a repeated option keeps its last
// value: 1 then 7 gives 7. The largest seed is 2^64 - 1, which a signed or floating-point detour
// would spoil. The clock with .25 needs a double, as floats near 1800000000 lie 128 apart.
TEST(CommandLineTest, GoodLines) {
    struct Case {
        std::vector<std::string> args;
        std::function<void(const AppOptions&)> check;
    } cases[] = {
        {{"--headless"}, [](const AppOptions& o) { EXPECT_FLOAT_EQ(o.FrameTime(), 1.0f / 60.0f); }},
        {{"--headless", "--fixed-dt", "0.02"},
         [](const AppOptions& o) { EXPECT_FLOAT_EQ(o.FrameTime(), 0.02f); }},
        {{"--fixed-dt=0.5"}, [](const AppOptions& o) { EXPECT_FLOAT_EQ(o.FrameTime(), 0.5f); }},
        {{"--frames", "90", "--prefs", "p.json", "--screenshot", "s.png"},
         [](const AppOptions& o) {
             EXPECT_EQ(o.frames, 90);
             EXPECT_EQ(o.prefsPath, "p.json");
             EXPECT_EQ(o.screenshotPath, "s.png");
         }},
        {{"--seed", "18446744073709551615"},
         [](const AppOptions& o) { EXPECT_EQ(o.seed.value(), 18446744073709551615ull); }},
        {{"--seed=0"}, [](const AppOptions& o) { EXPECT_EQ(o.seed.value(), 0u); }},
        {{"--clock", "1800000000"}, [](const AppOptions& o) { EXPECT_EQ(o.clock.value(), 1800000000.0); }},
        {{"--clock", "1800000000.25"},
         [](const AppOptions& o) { EXPECT_EQ(o.clock.value(), 1800000000.25); }},
        {{"--width", "1080", "--height", "1920"},
         [](const AppOptions& o) {
             EXPECT_EQ(o.width, 1080);
             EXPECT_EQ(o.height, 1920);
         }},
        {{"--video", "play:2.5"}, [](const AppOptions& o) { EXPECT_EQ(o.video, "play:2.5"); }},
        {{"--script", "a b.txt", "--level", "L.tmj", "--log", "log.txt"},
         [](const AppOptions& o) {
             EXPECT_EQ(o.scriptPath, "a b.txt");
             EXPECT_EQ(o.levelPath, "L.tmj");
             EXPECT_EQ(o.logPath, "log.txt");
         }},
        {{"--frames", "1", "--frames", "7"}, [](const AppOptions& o) { EXPECT_EQ(o.frames, 7); }},
        {{"--help"}, [](const AppOptions& o) { EXPECT_TRUE(o.help); }},
        {{"--version"}, [](const AppOptions& o) { EXPECT_TRUE(o.version); }},
    };
    for (const Case& c : cases) {
        auto r = Parse(c.args);
        // Stops the whole test at the first refused row, whose options would mean nothing. The
        // message reads args[0], so a row needs at least one argument.
        ASSERT_TRUE(r.ok()) << c.args[0] << ": " << r.error;
        c.check(r.options);
    }
}

// Numbers must be used up to their last character: "12x" and "0,02" are refused, not cut to 12 and
// 0. Range ends are covered too: a fixed step of 0 or 2 fails where 0.5 passed above, and so does
// a height of 20000.
TEST(CommandLineTest, BadLinesNameTheProblem) {
    struct Case {
        std::vector<std::string> args;
        std::string expected; // part of the message
    } cases[] = {
        {{"--fly"}, "unknown option '--fly'"},
        {{"-h"}, "unknown option '-h'"},
        {{"level.tmj"}, "unexpected argument 'level.tmj'"},
        {{"--frames"}, "--frames needs a value: N"},
        {{"--prefs="}, "--prefs needs a value: FILE"},
        {{"--frames", "0"}, "--frames: '0' is not a whole number above 0"},
        {{"--frames", "ten"}, "--frames: 'ten' is not a whole number above 0"},
        {{"--frames", "1.5"}, "--frames: '1.5'"},
        {{"--fixed-dt", "0"}, "--fixed-dt: '0'"},
        {{"--fixed-dt", "2"}, "--fixed-dt: '2'"},
        {{"--fixed-dt", "0,02"}, "--fixed-dt: '0,02'"},
        {{"--seed", "-1"}, "--seed: '-1'"},
        {{"--seed", "12x"}, "--seed: '12x'"},
        {{"--clock", "-5"}, "--clock: '-5'"},
        {{"--clock", "nan"}, "--clock: 'nan'"},
        {{"--width", "0"}, "--width: '0'"},
        {{"--height", "20000"}, "--height: '20000'"},
        {{"--video", "always"}, "--video: 'always' is neither 'none' nor 'play:SECONDS'"},
        {{"--video", "play:-1"}, "--video: 'play:-1'"},
        {{"--headless=yes"}, "--headless takes no value"},
    };
    for (const Case& c : cases) {
        auto r = Parse(c.args);
        ASSERT_FALSE(r.ok()) << c.args[0];
        EXPECT_NE(r.error.find(c.expected), std::string::npos) << r.error;
        // rfind from position 0 can match only at the start, so this is a prefix test. Together
        // with the next check it keeps an error to one line that begins with the program's name.
        EXPECT_EQ(r.error.rfind("maz: ", 0), 0u) << r.error;
        EXPECT_EQ(r.error.find('\n'), std::string::npos) << r.error;
    }
}

TEST(CommandLineTest, HelpListsEveryFlagOnItsOwnLine) {
    const std::string help = UsageText();
    for (const char* flag :
         {"--headless", "--frames N", "--fixed-dt S", "--prefs FILE", "--script FILE", "--screenshot FILE",
          "--seed N", "--clock UNIX_SECONDS", "--level FILE", "--log FILE", "--width W", "--height H",
          "--video none|play:SECONDS", "--help", "--version"}) {
        std::istringstream lines(help);
        std::string line;
        int found = 0;
        // A line counts when it starts with two spaces and the flag and has at least five more
        // characters, room for a description: "--help" needs a line of 13 or more. Exactly one
        // such line must exist, so a missing flag and one listed twice both fail.
        while (std::getline(lines, line))
            if (line.rfind(std::string("  ") + flag, 0) == 0 && line.size() > std::string(flag).size() + 6)
                ++found;
        EXPECT_EQ(found, 1) << flag;
    }
    EXPECT_EQ(VersionText(), std::string("maz ") + MAZ_VERSION);
}

} // namespace
} // namespace maz
