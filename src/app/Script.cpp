/*
 * Parses a text script into checked commands and plays them against the running scene, by feeding
 * Input and looking objects up by path. One bad line rejects the whole script, so the runner needs
 * no argument checks of its own. RunFrame is meant to be called once per frame and hands the
 * current command a step number counting from 0. A command that answers true has used up the
 * frame; one that answers false is finished, and the next starts in the same frame. Failed steps
 * are logged and collected while the script carries on.
 */
#include "app/Script.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/PlatformEvents.hpp"
#include "engine/platform/FileIo.hpp"
#include "engine/platform/Format.hpp"
#include "engine/platform/Log.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/TextMesh.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

#include <algorithm>
#include <climits>
#include <cmath>

namespace maz {

namespace {

// The longest wait, drag, stick or key a script may ask for, in seconds (about 11 days).
constexpr float kLongestDuration = 1.0e6f;

// ---- parsing -------------------------------------------------------------------------------

enum class Args { None, Numbers, Frames, Key, Path, File, PathAndText, SecondsAndPath };

// One row of the command table. The args kind picks the branch of ParseCommand; numbers is read
// only for Args::Numbers.
struct CommandSpec {
    std::string_view name;
    ScriptOp op;
    Args args;
    int numbers = 0;
    std::string_view usage; // the arguments, for messages
};

// For Args::Numbers the count is also how many slots of ScriptCommand::args get written, so that
// array must hold the largest count here, the 5 of drag.
constexpr CommandSpec kCommands[] = {
    {"wait", ScriptOp::Wait, Args::Numbers, 1, "SECONDS"},
    {"frames", ScriptOp::Frames, Args::Frames, 1, "N"},
    {"tap", ScriptOp::Tap, Args::Numbers, 2, "X Y"},
    {"press", ScriptOp::Press, Args::Numbers, 2, "X Y"},
    {"release", ScriptOp::Release, Args::Numbers, 2, "X Y"},
    {"drag", ScriptOp::Drag, Args::Numbers, 5, "X1 Y1 X2 Y2 SECONDS"},
    {"tap-object", ScriptOp::TapObject, Args::Path, 0, "PATH"},
    {"stick", ScriptOp::Stick, Args::Numbers, 3, "DX DY SECONDS"},
    {"key", ScriptOp::Key, Args::Key, 0, "NAME SECONDS"},
    {"pause", ScriptOp::Pause, Args::None, 0, ""},
    {"resume", ScriptOp::Resume, Args::None, 0, ""},
    {"screenshot", ScriptOp::Screenshot, Args::File, 0, "FILE"},
    {"expect-object", ScriptOp::ExpectObject, Args::Path, 0, "PATH"},
    {"expect-no-object", ScriptOp::ExpectNoObject, Args::Path, 0, "PATH"},
    {"expect-text", ScriptOp::ExpectText, Args::PathAndText, 0, "PATH TEXT"},
    {"wait-for", ScriptOp::WaitFor, Args::SecondsAndPath, 0, "SECONDS PATH"},
    {"quit", ScriptOp::Quit, Args::None, 0, ""},
};

// Counting '\r' as a space lets files with CRLF line ends parse like those with LF. '\n' is left
// out because ParseScript has already split on it.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

// Cuts a trailing "# comment" (a '#' after whitespace) off a line of numbers or names.
std::string_view CutComment(std::string_view s) {
    // Starts at 1 because it looks at the character before. "10 20 # here" becomes "10 20", while
    // "10 20#3" is kept whole.
    for (size_t i = 1; i < s.size(); ++i)
        if (s[i] == '#' && IsSpace(s[i - 1])) return Trim(s.substr(0, i));
    return s;
}

// Runs of whitespace count as one break, so no word is empty and blank input gives an empty list.
std::vector<std::string> Words(std::string_view s) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && IsSpace(s[i]))
            ++i;
        size_t b = i;
        while (i < s.size() && !IsSpace(s[i]))
            ++i;
        if (i > b) out.emplace_back(s.substr(b, i - b));
    }
    return out;
}

// Turns the two characters \n into a line break, which a script line can't hold itself. A
// backslash before another character, or at the end, is kept.
std::string Unescape(std::string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}

// Parses one command line (already trimmed, not a comment). "" on success, else the reason.
std::string ParseCommand(std::string_view line, ScriptCommand& cmd) {
    size_t sp = 0;
    while (sp < line.size() && !IsSpace(line[sp]))
        ++sp;
    std::string_view name = line.substr(0, sp);
    std::string_view rest = Trim(line.substr(sp));

    const CommandSpec* spec = nullptr;
    for (const CommandSpec& c : kCommands)
        if (c.name == name) spec = &c;
    if (!spec) return "unknown command '" + std::string(name) + "'";
    cmd.op = spec->op;
    const std::string usage = std::string(spec->name) + " " + std::string(spec->usage);

    switch (spec->args) {
    case Args::None:
        if (!CutComment(rest).empty()) return std::string(spec->name) + " takes no arguments";
        return "";
    case Args::Numbers: {
        // The count must match exactly, so a missing or extra number is an error and no argument
        // is left at its default.
        auto words = Words(CutComment(rest));
        if (static_cast<int>(words.size()) != spec->numbers)
            return "expected '" + usage + "', got " + std::to_string(words.size()) + " of " +
                   std::to_string(spec->numbers) + " numbers";
        for (size_t i = 0; i < words.size(); ++i) {
            auto v = Format::ParseFloat(words[i]);
            if (!v || !std::isfinite(*v)) return "'" + words[i] + "' is not a number (" + usage + ")";
            cmd.args[i] = *v;
        }
        // Screen pixels and durations cannot be negative; stick directions can.
        const int nonNegative = cmd.op == ScriptOp::Stick ? 1 : spec->numbers;
        // For stick only index 2, its seconds, is checked; the other commands check indexes 0 to
        // numbers - 1.
        const int first = cmd.op == ScriptOp::Stick ? 2 : 0;
        for (int i = first; i < first + nonNegative; ++i)
            if (cmd.args[i] < 0) return "negative value in '" + usage + "'";
        // The duration is the last number of wait, drag and stick.
        if ((cmd.op == ScriptOp::Wait || cmd.op == ScriptOp::Drag || cmd.op == ScriptOp::Stick) &&
            cmd.args[spec->numbers - 1] > kLongestDuration)
            return "'" + words.back() + "' seconds is longer than a script may hold (" +
                   std::to_string(static_cast<int>(kLongestDuration)) + ")";
        return "";
    }
    case Args::Frames: {
        auto words = Words(CutComment(rest));
        if (words.size() != 1) return "expected '" + usage + "'";
        auto n = Format::ParseInt(words[0]);
        // 0 is allowed; such a command ends without using a frame.
        if (!n || *n < 0) return "'" + words[0] + "' is not a whole number of frames >= 0";
        cmd.frames = *n;
        return "";
    }
    case Args::Key: {
        auto words = Words(CutComment(rest));
        // The last word is the seconds and the words before it are the key name, joined by single
        // spaces: "key page up 0.5" asks IsKeyName about "page up".
        if (words.size() < 2) return "expected '" + usage + "'";
        auto s = Format::ParseFloat(words.back());
        if (!s || !std::isfinite(*s) || *s < 0)
            return "'" + words.back() + "' is not a number of seconds >= 0 (" + usage + ")";
        cmd.args[0] = *s;
        words.pop_back();
        std::string key;
        for (const std::string& w : words)
            key += (key.empty() ? "" : " ") + w;
        if (!IsKeyName(key)) return "'" + key + "' is not a key name (left, space, escape, ...)";
        if (*s > kLongestDuration) return "'" + words.back() + "' seconds is longer than a script may hold";
        cmd.path = key;
        return "";
    }
    case Args::SecondsAndPath: {
        size_t end = 0;
        while (end < rest.size() && !IsSpace(rest[end]))
            ++end;
        // All that follows the seconds is the path, so it may hold spaces. No comment is cut here,
        // and a '#' belongs to the path.
        std::string_view seconds = rest.substr(0, end), path = Trim(rest.substr(end));
        if (seconds.empty() || path.empty()) return "expected '" + usage + "'";
        auto s = Format::ParseFloat(seconds);
        if (!s || !std::isfinite(*s) || *s < 0)
            return "'" + std::string(seconds) + "' is not a number of seconds >= 0 (" + usage + ")";
        if (!SplitObjectPath(path)) return "bad PATH '" + std::string(path) + "'";
        cmd.args[0] = *s;
        cmd.path = std::string(path);
        return "";
    }
    case Args::File:
        // The file name is the whole rest of the line, with any spaces or '#' in it.
        if (rest.empty()) return "expected '" + usage + "'";
        cmd.path = std::string(rest);
        return "";
    case Args::Path:
        if (rest.empty()) return "expected '" + usage + "'";
        // The split is only a check here. The text is stored whole and resolved when the command
        // runs, as the object may not exist yet.
        if (!SplitObjectPath(rest)) return "bad PATH '" + std::string(rest) + "'";
        cmd.path = std::string(rest);
        return "";
    case Args::PathAndText: {
        std::string_view path, text;
        if (rest.empty()) return "expected '" + usage + "'";
        // Quotes allow spaces in the path: "Main Menu/Title" Play gives the path Main Menu/Title
        // and the text Play. Without quotes the path ends at the first whitespace. There is no
        // escape for a quote inside a quoted path.
        if (rest.front() == '"') {
            size_t close = rest.find('"', 1);
            if (close == std::string_view::npos) return "PATH has no closing quote";
            path = rest.substr(1, close - 1);
            text = rest.substr(close + 1);
            if (!text.empty() && !IsSpace(text.front())) return "expected a space after the quoted PATH";
        } else {
            size_t end = 0;
            while (end < rest.size() && !IsSpace(rest[end]))
                ++end;
            path = rest.substr(0, end);
            text = rest.substr(end);
        }
        if (!SplitObjectPath(path)) return "bad PATH '" + std::string(path) + "'";
        cmd.path = std::string(path);
        // The text may be empty, which expects an empty label. A '#' in it is kept as text.
        cmd.text = Unescape(Trim(text));
        return "";
    }
    }
    return "";
}

// ---- running -------------------------------------------------------------------------------

// Cameras that show a layer, in the order they draw (the last one is on top).
std::vector<const Camera*> CamerasShowing(const Scene& scene, int layer) {
    std::vector<const Camera*> cams;
    // The mask has one bit per layer: layer 5 is shown when bit 5 is set. The range test comes
    // first because shifting by a negative count or by 32 or more is undefined; such a layer
    // matches no camera.
    for (const Camera* cam : Camera::AllInDrawOrder(scene))
        if (layer >= 0 && layer <= 31 && ((cam->cullingMask >> layer) & 1u)) cams.push_back(cam);
    return cams;
}

// Writes line breaks as \n, the way a script spells them, so a failure stays on one line.
std::string Shown(const std::string& s) {
    std::string out;
    for (char c : s)
        out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return "'" + out + "'";
}

} // namespace

ScriptParseResult ParseScript(std::string_view source, const std::string& file) {
    ScriptParseResult r;
    r.script.file = file;
    int lineNo = 0;
    size_t pos = 0;
    // The <= lets an empty source or a final line break give one last blank line, which is
    // skipped. For "pause\nquit" (10 characters) pos goes 0, 6, 11 and the loop ends.
    while (pos <= source.size()) {
        size_t nl = source.find('\n', pos);
        if (nl == std::string_view::npos) nl = source.size();
        std::string_view line = Trim(source.substr(pos, nl - pos));
        pos = nl + 1;
        // Counted before blank and comment lines are skipped, so messages give the line number an
        // editor shows.
        ++lineNo;
        if (line.empty() || line.front() == '#') continue;
        ScriptCommand cmd;
        cmd.line = lineNo;
        cmd.source = std::string(line);
        if (std::string why = ParseCommand(line, cmd); !why.empty()) {
            r.error = "script " + file + ":" + std::to_string(lineNo) + ": " + why;
            // Drops the commands already parsed, so a script with an error can't be run in part.
            r.script.commands.clear();
            return r;
        }
        r.script.commands.push_back(std::move(cmd));
    }
    return r;
}

ScriptParseResult LoadScript(const std::string& path) {
    FileIo::ReadResult read = FileIo::ReadWhole(path);
    // A file that can't be read gives an error in the same form as a bad line, so callers check
    // one field. The file name is set in both cases.
    if (!read.content) {
        ScriptParseResult r;
        r.script.file = path;
        r.error = "script " + path + ": cannot read: " + (read.missing ? "no such file" : read.error);
        return r;
    }
    return ParseScript(*read.content, path);
}

// Splits at the slash: "HUD/Panel.Score" gives the name "HUD" and the dotted path "Panel.Score"
// below it; "HUD" alone leaves below empty. Refused are an empty name, nothing after the slash, a
// second slash, and an empty part between, before or after the dots.
std::optional<ObjectPath> SplitObjectPath(std::string_view path) {
    ObjectPath out;
    size_t slash = path.find('/');
    out.name = std::string(path.substr(0, slash));
    if (out.name.empty()) return std::nullopt;
    if (slash == std::string_view::npos) return out;
    std::string_view below = path.substr(slash + 1);
    if (below.empty() || below.find('/') != std::string_view::npos) return std::nullopt;
    if (below.front() == '.' || below.back() == '.' || below.find("..") != std::string_view::npos)
        return std::nullopt;
    out.below = std::string(below);
    return out;
}

GameObject* ResolveObjectPath(const Scene& scene, std::string_view path) {
    auto parts = SplitObjectPath(path);
    if (!parts) return nullptr;
    GameObject* obj = scene.Find(parts->name);
    if (obj && !parts->below.empty()) obj = obj->FindDotted(parts->below);
    // An inactive object, or one about to be destroyed, counts as absent. So expect-no-object
    // passes for a hidden object, and tap-object fails on it.
    if (!obj || !obj->activeInHierarchy() || obj->IsPendingDestroy()) return nullptr;
    return obj;
}

// Scripts measure y down from the top, Input and the cameras up from the bottom: at height 960, y
// 100 becomes 860.
Vec2 TopLeftToScreen(Vec2 topLeft, int screenHeight) {
    return {topLeft.x, static_cast<float>(screenHeight) - topLeft.y};
}

std::optional<Vec2> ScreenCentreOf(GameObject& obj) {
    // A UI object has its place on the screen already and needs no camera. Other objects use the
    // centre of what they draw, or their position when they have no Renderer.
    if (auto* rect = obj.GetComponent<RectTransform>()) return rect->screenRect().Center();
    Vec3 centre = obj.transform().position();
    if (auto* r = obj.GetComponent<Renderer>()) {
        Bounds b = r->Bounds();
        centre = {b.Center().x, b.Center().y, centre.z};
    }
    auto cams = CamerasShowing(obj.scene(), obj.layer());
    // Goes backwards to try the topmost camera first, and skips cameras whose view doesn't contain
    // the point. When none is left the result is nullopt and the tap fails.
    for (auto it = cams.rbegin(); it != cams.rend(); ++it) {
        if (!(*it)->WorldRect().Contains(centre.xy())) continue;
        Vec3 s = (*it)->WorldToScreenPoint(centre);
        return Vec2{s.x, s.y};
    }
    return std::nullopt;
}

// The object's own text comes before its children's, and Text before TextMesh. An empty label
// gives "", while nullopt means there is no text component at all.
std::optional<std::string> ShownText(GameObject& obj) {
    if (auto* t = obj.GetComponent<Text>()) return t->text();
    if (auto* m = obj.GetComponent<TextMesh>()) return m->text;
    if (auto* t = obj.GetComponentInChildren<Text>()) return t->text();
    if (auto* m = obj.GetComponentInChildren<TextMesh>()) return m->text;
    return std::nullopt;
}

int FramesFor(float seconds, float dt) {
    // Written as negations so that NaN also gives 0. A dt of 0 gives 0 frames too, which also
    // avoids the division.
    if (!(seconds > 0) || !(dt > 0)) return 0;
    // The small allowance stops float error from adding a frame: 0.3 s at 0.1 s per frame divides
    // to just above 3, which would round up to 4, but less 0.001 it gives 3.
    const double frames = std::ceil(static_cast<double>(seconds) / dt - 1e-3);
    // Capped because converting a double too large for int is undefined.
    return frames >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(frames);
}

// Seconds become frame counts with this one frame time, so they hold only while the game advances
// by the same amount each frame.
ScriptRunner::ScriptRunner(Script script, float frameDt) : _script(std::move(script)), _dt(frameDt) {}

// Runs commands until one uses up the frame. With "pause", "expect-object HUD", "tap 10 20", the
// first two finish at once and the press of the tap ends the frame.
void ScriptRunner::RunFrame(Scene& scene, ScriptHost& host) {
    while (!_done) {
        if (_active >= 0) {
            if (Step(_script.commands[static_cast<size_t>(_active)], _step, scene, host)) {
                ++_step;
                return;
            }
            // No return here: the finished command did not use this frame, so the loop picks up
            // the next one. After a quit, _done ends the loop instead.
            _active = -1;
            continue;
        }
        if (_next >= _script.commands.size()) {
            _done = true;
            return;
        }
        // Only marks the command as current; the next pass of the loop makes its first Step call,
        // with step 0.
        _active = static_cast<int>(_next++);
        _step = 0;
    }
}

// Reads the height on each call, so a drag follows a change of screen size.
Vec2 ScriptRunner::Point(float x, float y) const {
    return TopLeftToScreen({x, y}, Screen::Height());
}

// Records the failure with the file, line and command text, but doesn't end the script. Callers
// return false afterwards, so the next command runs.
void ScriptRunner::Fail(const ScriptCommand& cmd, const std::string& what) {
    std::string line =
        "script " + _script.file + ":" + std::to_string(cmd.line) + ": " + cmd.source + ": " + what;
    Log::Error(line);
    _failures.push_back(std::move(line));
}

// True means the frame is used and the same command is called again next frame with step + 1.
// False means finished, though that last call may still act, as when stick and key let go.
bool ScriptRunner::Step(const ScriptCommand& cmd, int step, Scene& scene, ScriptHost& host) {
    const float* a = cmd.args;
    switch (cmd.op) {
    case ScriptOp::Wait:
        // With 3 frames to wait, steps 0, 1 and 2 answer true and step 3 answers false, so the
        // next command starts in the fourth frame.
        return step < FramesFor(a[0], _dt);
    case ScriptOp::Frames:
        return step < cmd.frames;
    case ScriptOp::Press:
    case ScriptOp::Release:
        // Takes one frame, so the game can see the change before the next command. A press leaves
        // the button down until a later command lets it go.
        if (step > 0) return false;
        Input::SetMousePosition(Point(a[0], a[1]));
        Input::SetMouseButton(0, cmd.op == ScriptOp::Press);
        return true;
    case ScriptOp::Tap:
    case ScriptOp::TapObject:
        if (step == 0) {
            if (cmd.op == ScriptOp::Tap) {
                _tapPoint = Point(a[0], a[1]);
            } else {
                // Looked up once, when the tap begins. For an object that appears later, put a
                // wait-for before it.
                GameObject* obj = ResolveObjectPath(scene, cmd.path);
                if (!obj) {
                    Fail(cmd, "no active object at that path");
                    return false;
                }
                auto centre = ScreenCentreOf(*obj);
                if (!centre) {
                    Fail(cmd, "no camera shows the object");
                    return false;
                }
                _tapPoint = *centre;
            }
            Input::SetMousePosition(_tapPoint);
            Input::SetMouseButton(0, true);
            return true;
        }
        if (step == 1) {
            // Uses the point kept from the press, so the release lands there even if the object
            // has moved or gone since.
            Input::SetMousePosition(_tapPoint);
            Input::SetMouseButton(0, false);
            return true;
        }
        return false;
    case ScriptOp::Drag: {
        // At least 1, so a drag of 0 seconds still moves and the division below is defined. The
        // whole drag takes n + 2 frames: the press, n moves and the release. At 1/60 s, 0.5
        // seconds is 30 moves, 32 frames.
        const int n = std::max(1, FramesFor(a[4], _dt));
        const Vec2 from = Point(a[0], a[1]), to = Point(a[2], a[3]);
        if (step == 0) {
            Input::SetMousePosition(from);
            Input::SetMouseButton(0, true);
        } else if (step <= n) {
            // Reaches 1 at step n, so the pointer is at the end point a frame before the button
            // goes up.
            const float t = static_cast<float>(step) / static_cast<float>(n);
            Input::SetMousePosition(from + (to - from) * t);
        } else if (step == n + 1) {
            Input::SetMousePosition(to);
            Input::SetMouseButton(0, false);
        } else {
            return false;
        }
        return true;
    }
    case ScriptOp::Stick: {
        // Holds for at least one frame, so even 0 seconds can be noticed. The override is set at
        // step 0 and cleared at step n, in the frame where the next command starts.
        const int n = std::max(1, FramesFor(a[2], _dt));
        if (step == 0) Input::SetStickOverride({a[0], a[1]}, true);
        if (step < n) return true;
        Input::SetStickOverride({}, false);
        return false;
    }
    case ScriptOp::Key: {
        // Same timing as the stick. Here args[0] is the seconds and path holds the key name.
        const int n = std::max(1, FramesFor(a[0], _dt));
        if (step == 0) Input::SetKey(cmd.path, true);
        if (step < n) return true;
        Input::SetKey(cmd.path, false);
        return false;
    }
    case ScriptOp::Pause:
    case ScriptOp::Resume:
        host.SetPaused(cmd.op == ScriptOp::Pause);
        return false;
    case ScriptOp::Screenshot:
        if (!host.SaveScreenshot(cmd.path)) Fail(cmd, "could not write the screenshot");
        return false;
    case ScriptOp::ExpectObject:
        if (!ResolveObjectPath(scene, cmd.path)) Fail(cmd, "no active object at that path");
        return false;
    case ScriptOp::WaitFor:
        // Looks before testing the time, so an object that appears in the last frame still counts.
        // 1 second at 1/60 s gives 61 looks, steps 0 to 60; with 0 seconds there is one look.
        if (ResolveObjectPath(scene, cmd.path)) return false;
        if (step < FramesFor(a[0], _dt)) return true;
        Fail(cmd, "no active object at that path after " + Format::OneDecimal(a[0]) + " s");
        return false;
    case ScriptOp::ExpectNoObject:
        if (GameObject* obj = ResolveObjectPath(scene, cmd.path))
            Fail(cmd, "found active object '" + obj->name() + "'");
        return false;
    case ScriptOp::ExpectText: {
        GameObject* obj = ResolveObjectPath(scene, cmd.path);
        if (!obj) {
            Fail(cmd, "no active object at that path");
            return false;
        }
        auto shown = ShownText(*obj);
        if (!shown) {
            Fail(cmd, "the object has no Text or TextMesh");
            return false;
        }
        bool same = *shown == cmd.text;
        // Rich text may be expected with its markup or as plain text. The Text is fetched again
        // for its settings, and comparing its string with the shown one avoids parsing a
        // TextMesh's text by another component's rules.
        if (!same)
            if (auto* t = obj->GetComponentInChildren<Text>(); t && t->richText && t->text() == *shown)
                same = RichText::Parse(*shown, true, t->bold).plain == cmd.text;
        if (!same) Fail(cmd, "expected " + Shown(cmd.text) + ", found " + Shown(*shown));
        return false;
    }
    case ScriptOp::Quit:
        // Ends the loop in RunFrame, so the commands after quit are not run.
        _done = true;
        return false;
    }
    return false;
}

} // namespace maz
