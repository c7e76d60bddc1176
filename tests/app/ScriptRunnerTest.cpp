/*
 * Runs short scripts through ScriptRunner against a small scene and checks the input they cause,
 * the steps that fail and the calls that reach the host. Play is the common path: it parses the
 * text, steps the runner once per frame ahead of the scene's tick and takes a snapshot of Input in
 * between, so a test indexes the result by frame. Scene and host last for the whole test, so a
 * second Play meets the objects and records left by the first, but with a new runner. Path lookup,
 * the pixel flip and screen centres are also tested by direct calls.
 */
#include "app/ColorQuad.hpp"
#include "app/Script.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/Log.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/render/TextMesh.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

#include <gtest/gtest.h>

namespace maz {
namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr int kW = 540, kH = 960;

// Takes the app's place and keeps every notice and path in call order. One fixed file name reports
// failure, which lets a script provoke a failed screenshot step.
class RecordingHost final : public ScriptHost {
public:
    void SetPaused(bool paused) override { notices.push_back(paused); }
    bool SaveScreenshot(const std::string& path) override {
        shots.push_back(path);
        return path != "unwritable.png";
    }
    std::vector<bool> notices;
    std::vector<std::string> shots;
};

// What the script did to Input in one frame.
struct FrameInput {
    bool down = false, held = false, up = false;
    Vec2 mouse;
    Vec2 stick;
    bool key = false;
};

class ScriptRunnerTest : public ::testing::Test {
protected:
    // Input and the screen size are global, so each test starts by resetting them. The pixel
    // numbers expected below hold only for this 540x960 size.
    void SetUp() override {
        Screen::SetSize(kW, kH);
        Input::Reset();
        Log::SetQuiet(true);
        scene.MakeCurrent();
    }
    void TearDown() override { Log::SetQuiet(false); }

    // Runs the script frame by frame as the app does; stops after maxFrames or when it is done.
    std::vector<FrameInput> Play(const std::string& source, int maxFrames = 1000) {
        // A non-fatal check, because gtest's ASSERT macros cannot be used in a function that
        // returns a value.
        auto parsed = ParseScript(source, "t.txt");
        EXPECT_TRUE(parsed.ok()) << parsed.error;
        // Replacing the runner starts the failure list anew. It stays alive after Play so that the
        // test can still read failures() and done().
        runner = std::make_unique<ScriptRunner>(parsed.script, kDt);
        std::vector<FrameInput> frames;
        for (int i = 0; i < maxFrames; ++i) {
            Input::BeginFrame();
            runner->RunFrame(scene, host);
            // The call that finds the script finished adds no snapshot and no tick, so the
            // result's size is exactly the number of frames the script used up.
            if (runner->done()) break;
            frames.push_back({Input::GetMouseButtonDown(0), Input::GetMouseButton(0),
                              Input::GetMouseButtonUp(0), Input::mousePosition(), Input::KeyboardStick(),
                              Input::GetKey("space")});
            // Ticking last means that an object created in this tick is first seen by the script
            // on the next frame.
            scene.Tick(kDt);
        }
        return frames;
    }

    GameObject* Make(const char* name, GameObject* parent = nullptr) {
        return scene.CreateObject(name, parent);
    }

    Scene scene;
    RecordingHost host;
    std::unique_ptr<ScriptRunner> runner;
};

TEST_F(ScriptRunnerTest, PathsFindTheFirstActiveObjectThenItsDottedChild) {
    // The inactive Popup is made first and has a Background too, so a lookup that ignored the
    // active flag would stop at the wrong object.
    GameObject* hidden = Make("Popup");
    Make("Background", hidden);
    hidden->SetActive(false);
    GameObject* popup = Make("Popup");
    GameObject* panel = Make("PanelPlay", Make("Background", popup));
    GameObject* button = Make("ButtonPlay", panel);
    GameObject* off = Make("ButtonOff", panel);
    off->SetActive(false);
    GameObject* level3 = Make("WorldMapLevel 3");
    GameObject* dying = Make("Dying");
    // No tick follows, so the lookup has to refuse the object right after Destroy.
    scene.Destroy(dying);

    struct Case {
        const char* path;
        GameObject* expected;
    } cases[] = {
        {"Popup", popup},
        {"Popup/Background.PanelPlay.ButtonPlay", button},
        {"Popup/Background.PanelPlay", panel},
        {"WorldMapLevel 3", level3},
        {"Popup/Background.PanelPlay.ButtonOff", nullptr}, // inactive child
        {"Popup/Background.Nope", nullptr},
        {"ButtonPlay", button}, // a name anywhere in the scene
        {"Nobody", nullptr},
        {"Dying", nullptr},  // being destroyed
        {"Popup/", nullptr}, // malformed
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResolveObjectPath(scene, c.path), c.expected) << c.path;
}

TEST_F(ScriptRunnerTest, TopLeftPixelsBecomeBottomLeftPixels) {
    // Only y changes, to height minus y: 300 from the top becomes 960 - 300 = 660 from the bottom.
    EXPECT_EQ(TopLeftToScreen({10, 0}, kH), (Vec2{10, 960}));
    EXPECT_EQ(TopLeftToScreen({10, 960}, kH), (Vec2{10, 0}));
    EXPECT_EQ(TopLeftToScreen({270, 300}, kH), (Vec2{270, 660}));
}

TEST_F(ScriptRunnerTest, TapPressesOneFrameReleasesTheNextThenMovesOn) {
    // Frame 0 presses, frame 1 releases, and frame 2 belongs to the "frames 1" line, which makes
    // three.
    auto f = Play("tap 100 300\nframes 1\n");
    ASSERT_EQ(f.size(), 3u);
    EXPECT_TRUE(f[0].down);
    EXPECT_TRUE(f[0].held);
    EXPECT_EQ(f[0].mouse, (Vec2{100, 660}));
    EXPECT_TRUE(f[1].up);
    EXPECT_FALSE(f[1].held);
    EXPECT_FALSE(f[2].down || f[2].held || f[2].up);
}

TEST_F(ScriptRunnerTest, WaitHoldsWholeFramesAndInstantCommandsShareAFrame) {
    // 0.5 s at 60 frames per second is 30 frames.
    EXPECT_EQ(Play("wait 0.5\n").size(), 30u);
    // 7 + 2 = 9: the three commands in between take no frame of their own, and the pause does not
    // stop the script's count.
    EXPECT_EQ(Play("frames 7\nexpect-no-object X\npause\nresume\nframes 2\n").size(), 9u);
    EXPECT_EQ(host.notices, (std::vector<bool>{true, false}));
    // A script with only a comment is done on its first call, before any snapshot.
    EXPECT_EQ(Play("# nothing\n").size(), 0u);
}

// Creates "Late" in its fifth Update. The test for equality makes this happen once, however long
// the scene runs on.
class Spawner final : public Component {
    MAZ_COMPONENT(Spawner, Component)
public:
    int frames = 0;
    void Update() override {
        if (++frames == 5) scene().CreateObject("Late");
    }
};

// An object appearing at frame 5 ends the wait there; an object already there takes no frame; one
// that never comes fails after the time.
TEST_F(ScriptRunnerTest, WaitForHoldsUntilTheObjectComesOrTheTimeIsUp) {
    Make("Spawner")->AddComponent<Spawner>();
    // Late is created in the tick of the fifth frame, so the sixth RunFrame finds it and ends the
    // script with five frames recorded.
    EXPECT_EQ(Play("wait-for 1 Late\n").size(), 5u);
    EXPECT_EQ(runner->failureCount(), 0);
    // Late is still in the scene from the run before, so the one frame counted here comes from
    // "frames 1".
    EXPECT_EQ(Play("wait-for 1 Late\nframes 1\n").size(), 1u);
    // 0.05 s is three frames at 1/60 s, after which the step gives up and records a failure.
    EXPECT_EQ(Play("wait-for 0.05 Never\n").size(), 3u);
    ASSERT_EQ(runner->failureCount(), 1);
    EXPECT_NE(runner->failures()[0].find("t.txt:1: wait-for 0.05 Never: no active object"), std::string::npos)
        << runner->failures()[0];
}

TEST_F(ScriptRunnerTest, DragPressesMovesInStepsAndReleasesAtTheEnd) {
    // The y values count from the top, so the drag runs from (0, 0) to (100, 200) on screen. One
    // frame presses, three move by a third of the way each, and one releases: five in all.
    auto f = Play("drag 0 960 100 760 0.05\n"); // 3 steps at 1/60
    ASSERT_EQ(f.size(), 5u);
    EXPECT_TRUE(f[0].down);
    EXPECT_EQ(f[0].mouse, (Vec2{0, 0}));
    EXPECT_TRUE(f[1].held);
    EXPECT_NEAR(f[1].mouse.x, 100.0f / 3, 1e-3f);
    EXPECT_NEAR(f[1].mouse.y, 200.0f / 3, 1e-3f);
    EXPECT_EQ(f[3].mouse, (Vec2{100, 200}));
    EXPECT_TRUE(f[3].held);
    EXPECT_TRUE(f[4].up);
}

TEST_F(ScriptRunnerTest, StickAndKeyAreHeldForTheirTimeThenLetGo) {
    // 0.05 s is three frames, so the stick fills frames 0 to 2, frame 3 is idle, the key fills 4
    // to 6 and frame 7 is idle again.
    auto f = Play("stick 1 0 0.05\nframes 1\nkey space 0.05\nframes 1\n");
    ASSERT_EQ(f.size(), 8u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(f[i].stick, (Vec2{1, 0})) << i;
    EXPECT_EQ(f[3].stick, (Vec2{0, 0}));
    for (int i = 4; i < 7; ++i)
        EXPECT_TRUE(f[i].key) << i;
    EXPECT_FALSE(f[7].key);
}

TEST_F(ScriptRunnerTest, FailedStepsAreCountedWithTheirLineAndTheScriptGoesOn) {
    GameObject* label = Make("Label");
    label->AddComponent<TextMesh>()->text = "hits: 2";
    Make("Here");

    Play("expect-object Here\n"
         "expect-object Gone\n"
         "expect-no-object Here\n"
         "expect-text Label hits: 2\n"
         "expect-text Label hits: 3\n"
         "expect-text Here x\n"
         "tap-object Gone\n"
         "screenshot unwritable.png\n"
         "screenshot ok.png\n"
         "quit\n"
         "expect-object Gone\n");
    ASSERT_EQ(runner->failureCount(), 6);
    const auto& msg = runner->failures();
    EXPECT_EQ(msg[0], "script t.txt:2: expect-object Gone: no active object at that path");
    EXPECT_EQ(msg[1], "script t.txt:3: expect-no-object Here: found active object 'Here'");
    EXPECT_EQ(msg[2], "script t.txt:5: expect-text Label hits: 3: expected 'hits: 3', found 'hits: 2'");
    EXPECT_NE(msg[3].find("t.txt:6:"), std::string::npos);
    EXPECT_NE(msg[3].find("no Text or TextMesh"), std::string::npos);
    EXPECT_NE(msg[4].find("t.txt:7:"), std::string::npos);
    EXPECT_NE(msg[5].find("t.txt:8:"), std::string::npos);
    // The host notes a path before it reports the result, so the failed screenshot is listed too,
    // and the one after it shows that the script went on.
    EXPECT_EQ(host.shots, (std::vector<std::string>{"unwritable.png", "ok.png"}));
    EXPECT_TRUE(runner->done());
}

TEST_F(ScriptRunnerTest, TapObjectHitsAWorldObjectThroughItsCamera) {
    auto* cam = Make("Main Camera")->AddComponent<Camera>();
    // The view is twice this size high, so 960 / (2 * 5) = 96. The block at (1, 2) then lies 96
    // right of and 192 above the screen's middle, at (366, 672).
    cam->orthographicSize = 5; // 96 pixels per unit on 540x960
    GameObject* block = scene.CreateObject("Block", Vec3{1, 2, 0});
    block->AddComponent<ColorQuad>()->size = {1, 1};
    auto centre = ScreenCentreOf(*block);
    ASSERT_TRUE(centre);
    EXPECT_NEAR(centre->x, 270 + 96, 1e-2f);
    EXPECT_NEAR(centre->y, 480 + 192, 1e-2f);

    // A camera that does not draw the object's layer does not count.
    cam->cullingMask = ~(1u << 3);
    // Layer 3 is the one bit cleared in the mask above, so the scene's single camera no longer
    // draws the block.
    block->SetLayer(3);
    EXPECT_FALSE(ScreenCentreOf(*block));

    // Off screen for the one camera that shows it: nothing to tap.
    block->SetLayer(0);
    // 40 units are 3840 pixels right of the middle, far beyond the width of 540.
    block->transform().SetPosition({40, 0, 0});
    EXPECT_FALSE(ScreenCentreOf(*block));
}

TEST_F(ScriptRunnerTest, TapObjectHitsAUiElementThroughItsCanvas) {
    GameObject* canvas = CreateUIObject(scene, "Canvas");
    canvas->AddComponent<Canvas>(); // fits 1080x1920 into 540x960: half size
    GameObject* button = CreateUIObject(scene, "Button", canvas);
    RectOf(*button).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {100, 200});
    GameObject* label = CreateUIObject(scene, "Label", button);
    label->AddComponent<Text>()->SetText("<b>Play</b>");
    scene.Tick(kDt);

    auto centre = ScreenCentreOf(*button);
    ASSERT_TRUE(centre);
    // The button's centre is (200, 250) canvas units from the canvas's middle. At half size that
    // is (100, 125) pixels, which gives (370, 605).
    EXPECT_NEAR(centre->x, 270 + (100 + 100) * 0.5f, 0.5f);
    EXPECT_NEAR(centre->y, 480 + (200 + 50) * 0.5f, 0.5f);

    // Both frames belong to the tap, as the checks take none. Asking the Button finds the text on
    // its child Label, and the text matches both without its tags and as written.
    auto f = Play("tap-object Button\nexpect-text Button Play\nexpect-text Button/Label <b>Play</b>\n");
    ASSERT_EQ(f.size(), 2u);
    EXPECT_TRUE(f[0].down);
    EXPECT_NEAR(f[0].mouse.x, centre->x, 1e-3f);
    EXPECT_NEAR(f[0].mouse.y, centre->y, 1e-3f);
    EXPECT_TRUE(f[1].up);
    // gtest evaluates the streamed part only when the check fails, so front() is not reached with
    // an empty list.
    EXPECT_EQ(runner->failureCount(), 0) << runner->failures().front();
}

} // namespace
} // namespace maz
