#pragma once
// Input scripts: a test or a designer plays the game from a text file (docs/automation.md).
//
// One command a line; '#' starts a comment line, blank lines are fine. A command that takes only
// numbers may end with a '# comment'; for a command that takes a PATH, a FILE or a TEXT, the rest
// of the line is that value, as written.
//
//   wait SECONDS               frames N                 quit
//   tap X Y                    press X Y                release X Y
//   drag X1 Y1 X2 Y2 SECONDS   stick DX DY SECONDS      key NAME SECONDS
//   tap-object PATH            pause                    resume
//   screenshot FILE            expect-object PATH       expect-no-object PATH
//   expect-text PATH TEXT      (PATH in double quotes when it holds spaces; "\n" in TEXT is a line break)
//   wait-for SECONDS PATH      (holds until the object is active; fails after SECONDS)
//
// X Y are screen pixels from the top-left corner. A PATH is an object's name (the first active object
// of that name anywhere in the scene) with an optional dotted child path below it after a '/':
// "PlayLevelPopup/Background.PanelPlay.ButtonPlay". Only active objects match.
//
// Timing: the runner works at the start of each frame, before the scene ticks. Commands that take
// no time run one after the other in the same frame; the others hold the script for frames:
//   wait S / frames N   the next command runs after that many frames (S in frames of the fixed time)
//   press / release     one frame       tap / tap-object   two frames (press, then release)
//   drag                press, one frame per step of S (at least one), release: S/dt + 2 frames
//   stick / key         held for S (at least one frame), let go as the next command starts
//   wait-for S PATH     none when the object is there, else frames until it is (at most S)
#include "engine/core/Math.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace maz {

class GameObject;
class Scene;

enum class ScriptOp {
    Wait,
    Frames,
    Tap,
    Press,
    Release,
    Drag,
    TapObject,
    Stick,
    Key,
    Pause,
    Resume,
    Screenshot,
    ExpectObject,
    ExpectNoObject,
    ExpectText,
    WaitFor,
    Quit,
};

struct ScriptCommand {
    ScriptOp op = ScriptOp::Quit;
    int line = 0;
    float args[5] = {}; // the numbers, in the order written (wait: seconds; drag: x1 y1 x2 y2 s; ...)
    int frames = 0;     // frames N
    std::string path;   // PATH; the key's NAME; the screenshot FILE
    std::string text;   // expect-text
    std::string source; // the line as written (for messages)
};

struct Script {
    std::string file; // as named in messages
    std::vector<ScriptCommand> commands;
};

struct ScriptParseResult {
    Script script;
    std::string error; // "script FILE:LINE: what is wrong", "" when the whole script is good
    bool ok() const { return error.empty(); }
};

ScriptParseResult ParseScript(std::string_view source, const std::string& file);
ScriptParseResult LoadScript(const std::string& path);

// An object path split into the object's name and the dotted path below it ("" for the object).
struct ObjectPath {
    std::string name;
    std::string below;
};
// nullopt when the path is malformed (empty name, empty or broken dotted part).
std::optional<ObjectPath> SplitObjectPath(std::string_view path);
// The active object a path names, nullptr when there is none.
GameObject* ResolveObjectPath(const Scene& scene, std::string_view path);

// Script pixels (top-left origin, y down) to screen pixels (bottom-left origin, y up).
Vec2 TopLeftToScreen(Vec2 topLeft, int screenHeight);
// Where tap-object presses: the centre of a UI element's screen rect (through its canvas), or of a
// world object (its renderer's bounds, else its position) through the camera that draws it.
// nullopt when no camera shows a world object.
std::optional<Vec2> ScreenCentreOf(GameObject& obj);
// The text an object shows: its UI Text or TextMesh, else the first in its active children.
std::optional<std::string> ShownText(GameObject& obj);

// Frames that cover SECONDS at frame time DT (a whole number of frames, rounded up).
int FramesFor(float seconds, float dt);

// What the runner needs from the program around it.
class ScriptHost {
public:
    virtual ~ScriptHost() = default;
    virtual void SetPaused(bool paused) = 0; // the pause notice (true) or resume (false)
    virtual bool SaveScreenshot(const std::string& path) = 0;
};

class ScriptRunner {
public:
    ScriptRunner(Script script, float frameDt);

    // Feeds Input with what is due this frame and runs the commands that take no time. Call it
    // once a frame after the platform events and before scene.Tick; once done() turns true the
    // program quits without ticking that frame.
    void RunFrame(Scene& scene, ScriptHost& host);

    bool done() const { return _done; }
    int failureCount() const { return static_cast<int>(_failures.size()); }
    const std::vector<std::string>& failures() const { return _failures; }
    const Script& script() const { return _script; }

private:
    // Applies command `cmd` for its frame number `step`; true when it holds this frame.
    bool Step(const ScriptCommand& cmd, int step, Scene& scene, ScriptHost& host);
    void Fail(const ScriptCommand& cmd, const std::string& what);
    Vec2 Point(float x, float y) const;

    Script _script;
    float _dt;
    size_t _next = 0; // the command to start next
    int _active = -1; // the command holding frames, -1 when none
    int _step = 0;    // frames the active command has used
    Vec2 _tapPoint;   // tap-object's point, found when it starts
    bool _done = false;
    std::vector<std::string> _failures;
};

} // namespace maz
