/*
 * Pins down the input-script language: how text becomes a list of commands, how a bad line is
 * reported, which files are refused, and how seconds turn into frames. One long script covers the
 * accepted syntax and is checked command by command; a table of single bad lines covers the
 * refusals. Nothing is played here: the tests stop at the parsed commands and need no scene.
 */
#include "app/Script.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace maz {
namespace {

// The script mixes in what real files contain: a comment, a blank line, a CRLF ending,
// indentation, spaces at line ends and comments after arguments. None of these may reach a
// command's values.
TEST(ScriptParseTest, EveryCommandWithItsArguments) {
    const char* source = "# a comment\n"
                         "\n"
                         "wait 0.5   # settle\n"
                         "frames 3\r\n"
                         "  tap 10 20\n"
                         "press 1 2\n"
                         "release 3 4\n"
                         "drag 1 2 3 4 0.25\n"
                         "tap-object PlayLevelPopup/Background.PanelPlay.ButtonPlay\n"
                         "stick -1 0.5 2\n"
                         "key left shift 0.1\n"
                         "pause\n"
                         "resume\n"
                         "screenshot out/shot #1.png\n"
                         "expect-object WorldMapLevel 3\n"
                         "expect-no-object LegalPopup # still a path\n"
                         "expect-text \"WorldMapLevel 3/Label\" Level 3\n"
                         "expect-text Title   Two\\nlines  \n"
                         "expect-text Empty\n"
                         "wait-for 2.5 WorldMapLevel 3/Label\n"
                         "quit\n";
    auto r = ParseScript(source, "t.txt");
    ASSERT_TRUE(r.ok()) << r.error;
    const auto& c = r.script.commands;
    // 21 source lines less the comment and the blank one. The command at index i therefore comes
    // from line i + 3, which helps when matching the checks to the text.
    ASSERT_EQ(c.size(), 19u);
    EXPECT_EQ(c[0].op, ScriptOp::Wait);
    EXPECT_EQ(c[0].args[0], 0.5f);
    // Lines count from 1 and skipped ones count too, so errors point at the place an editor shows.
    EXPECT_EQ(c[0].line, 3);
    EXPECT_EQ(c[1].op, ScriptOp::Frames);
    EXPECT_EQ(c[1].frames, 3);
    EXPECT_EQ(c[2].op, ScriptOp::Tap);
    EXPECT_EQ(c[2].args[0], 10);
    EXPECT_EQ(c[2].args[1], 20);
    EXPECT_EQ(c[3].op, ScriptOp::Press);
    EXPECT_EQ(c[4].op, ScriptOp::Release);
    EXPECT_EQ(c[4].args[1], 4);
    EXPECT_EQ(c[5].op, ScriptOp::Drag);
    EXPECT_EQ(c[5].args[4], 0.25f);
    EXPECT_EQ(c[6].op, ScriptOp::TapObject);
    EXPECT_EQ(c[6].path, "PlayLevelPopup/Background.PanelPlay.ButtonPlay");
    EXPECT_EQ(c[7].op, ScriptOp::Stick);
    EXPECT_EQ(c[7].args[0], -1);
    EXPECT_EQ(c[7].args[2], 2);
    EXPECT_EQ(c[8].op, ScriptOp::Key);
    // Key names may hold spaces: the last word is the seconds and what stands before it is the
    // name.
    EXPECT_EQ(c[8].path, "left shift");
    EXPECT_EQ(c[8].args[0], 0.1f);
    EXPECT_EQ(c[9].op, ScriptOp::Pause);
    EXPECT_EQ(c[10].op, ScriptOp::Resume);
    EXPECT_EQ(c[11].op, ScriptOp::Screenshot);
    // A file name or PATH runs to the end of the line, so "#" belongs to it. After plain numbers,
    // as in "wait 0.5   # settle", it starts a comment.
    EXPECT_EQ(c[11].path, "out/shot #1.png");
    EXPECT_EQ(c[12].path, "WorldMapLevel 3");
    EXPECT_EQ(c[13].op, ScriptOp::ExpectNoObject);
    EXPECT_EQ(c[13].path, "LegalPopup # still a path");
    EXPECT_EQ(c[14].op, ScriptOp::ExpectText);
    // In expect-text the PATH ends at the first space, so one that holds a space has to be quoted.
    // The other commands that take a PATH need no quotes, since nothing follows it.
    EXPECT_EQ(c[14].path, "WorldMapLevel 3/Label");
    EXPECT_EQ(c[14].text, "Level 3");
    EXPECT_EQ(c[15].path, "Title");
    // The script holds a backslash and an "n", which the parser turns into a line break. Spaces
    // around the text are dropped, those inside it kept.
    EXPECT_EQ(c[15].text, "Two\nlines");
    EXPECT_EQ(c[16].path, "Empty");
    // A missing text is valid and expects an empty one; a missing PATH is an error, as the next
    // test shows.
    EXPECT_EQ(c[16].text, "");
    EXPECT_EQ(c[17].op, ScriptOp::WaitFor);
    EXPECT_EQ(c[17].args[0], 2.5f);
    // The seconds come first here, which leaves the rest of the line to the PATH, spaces and all.
    EXPECT_EQ(c[17].path, "WorldMapLevel 3/Label");
    EXPECT_EQ(c[18].op, ScriptOp::Quit);
    EXPECT_EQ(c[18].line, 21);
}

// Command names are case-sensitive, and a PATH has at most one slash with no empty part on either
// side of it or between its dots. A stick direction may be negative, its duration may not. Very
// long times are refused as well: at 60 frames a second, 4e7 seconds would be 2.4e9 frames, more
// than a 32-bit int holds.
TEST(ScriptParseTest, BadLinesNameFileLineAndProblem) {
    struct Case {
        const char* line;
        const char* expected;
    } cases[] = {
        {"jump 1", "unknown command 'jump'"},
        {"Wait 1", "unknown command 'Wait'"},
        {"wait", "expected 'wait SECONDS', got 0 of 1 numbers"},
        {"wait 1 2", "got 2 of 1 numbers"},
        {"wait soon", "'soon' is not a number"},
        {"wait -1", "negative value"},
        {"wait 0,5", "'0,5' is not a number"},
        {"frames 2.5", "'2.5' is not a whole number of frames"},
        {"frames -1", "is not a whole number of frames"},
        {"tap 10", "expected 'tap X Y'"},
        {"tap -1 5", "negative value"},
        {"press 1 2 3", "expected 'press X Y'"},
        {"drag 1 2 3 4", "expected 'drag X1 Y1 X2 Y2 SECONDS'"},
        {"stick 1 0", "expected 'stick DX DY SECONDS'"},
        {"stick 1 0 -2", "negative value"},
        {"key 0.5", "expected 'key NAME SECONDS'"},
        {"key left soon", "'soon' is not a number of seconds"},
        {"key florp 1", "'florp' is not a key name"},
        {"key left 1e9", "longer than a script may hold"},
        {"wait 1e9", "longer than a script may hold"},
        {"drag 1 2 3 4 1e7", "longer than a script may hold"},
        {"stick 1 0 4e7", "longer than a script may hold"},
        {"pause now", "pause takes no arguments"},
        {"quit 1", "quit takes no arguments"},
        {"screenshot", "expected 'screenshot FILE'"},
        {"tap-object", "expected 'tap-object PATH'"},
        {"expect-object /Child", "bad PATH '/Child'"},
        {"expect-object Popup/", "bad PATH 'Popup/'"},
        {"expect-object Popup/A..B", "bad PATH"},
        {"expect-object Popup/A/B", "bad PATH"},
        {"expect-no-object Popup/.A", "bad PATH"},
        {"expect-text", "expected 'expect-text PATH TEXT'"},
        {"expect-text \"Open Popup", "PATH has no closing quote"},
        {"expect-text \"A\"B", "expected a space after the quoted PATH"},
        {"expect-text \"\" x", "bad PATH ''"},
        {"wait-for LegalPopup", "expected 'wait-for SECONDS PATH'"},
        {"wait-for soon LegalPopup", "'soon' is not a number of seconds"},
        {"wait-for 2 Popup/", "bad PATH 'Popup/'"},
    };
    for (const Case& c : cases) {
        // Each bad line is put third, after a good command and a comment and before another good
        // command, which is why every error has to say ":3:".
        auto r = ParseScript(std::string("frames 1\n# fine\n") + c.line + "\nquit\n", "dir/t.txt");
        ASSERT_FALSE(r.ok()) << c.line;
        EXPECT_EQ(r.error.rfind("script dir/t.txt:3: ", 0), 0u) << r.error;
        EXPECT_NE(r.error.find(c.expected), std::string::npos) << c.line << " -> " << r.error;
        // The good "frames 1" before the bad line must not survive: a script with an error yields
        // no commands, so half of one can't be played by mistake.
        EXPECT_TRUE(r.script.commands.empty());
    }
}

TEST(ScriptParseTest, AMissingOrSpecialFileIsAnError) {
    auto r = LoadScript("/nonexistent/maz-script.txt");
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.error.find("script /nonexistent/maz-script.txt: cannot read"), std::string::npos) << r.error;
    // Neither read forever nor waited on.
    const std::string fifo = ::testing::TempDir() + "maz-script-fifo-" + std::to_string(::getpid());
    ::unlink(fifo.c_str());
    // mkfifo fails on an existing name, hence the unlink before it; the process id keeps parallel
    // runs apart. A FIFO with no writer would block a plain open for reading, and /dev/zero never
    // reaches an end, so a loader that just read them would hang the test.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {std::string("/dev/zero"), fifo, ::testing::TempDir()}) {
        auto special = LoadScript(path);
        ASSERT_FALSE(special.ok()) << path;
        // Either wording will do, as the list holds a folder besides the device and the FIFO.
        const bool named = special.error.find("is not a regular file") != std::string::npos ||
                           special.error.find("is a folder") != std::string::npos;
        EXPECT_TRUE(named) << special.error;
    }
    ::unlink(fifo.c_str());
    // Keys are any the keyboard names, in any case.
    EXPECT_TRUE(ParseScript("key Left Shift 0.5\nkey space 0.1\n", "t.txt").ok());
}

// The count is seconds divided by the step, rounded up: 0.02 s at 1/60 is 1.2 and gives 2. Zero
// seconds stay zero frames. In the last case the floats nearest 0.1 and 0.02 have a quotient of
// about 5.0000002, which a bare round-up could turn into 6.
TEST(ScriptParseTest, SecondsBecomeWholeFrames) {
    const float dt = 1.0f / 60.0f;
    EXPECT_EQ(FramesFor(0, dt), 0);
    EXPECT_EQ(FramesFor(0.5f, dt), 30);
    EXPECT_EQ(FramesFor(1, dt), 60);
    EXPECT_EQ(FramesFor(0.01f, dt), 1);   // any wait holds at least one frame
    EXPECT_EQ(FramesFor(0.02f, dt), 2);   // partial frames round up
    EXPECT_EQ(FramesFor(0.1f, 0.02f), 5); // no extra frame from float error
}

} // namespace
} // namespace maz
