// SDL events through the pump into Input, on the dummy video driver.
#include "engine/input/PlatformEvents.hpp"
#include "engine/input/Input.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

using namespace maz;

namespace {

// Size handed to the pump. Finger positions are fractions of it and y is counted from the bottom:
// (0.25, 0.25) becomes x = 270 and y = 1920 - 480 = 1440.
constexpr int kW = 1080, kH = 1920;

// Tests queue SDL events, then Pump moves them into Input as one frame. Both the queue and Input
// are global, so both are emptied before a test; a leftover event would otherwise count in the
// next one.
struct PlatformEventsTest : ::testing::Test {
    static void SetUpTestSuite() {
        // The final 1 replaces a value already set in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    }
    static void TearDownTestSuite() { SDL_QuitSubSystem(SDL_INIT_EVENTS); }
    void SetUp() override {
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        Input::Reset();
    }
    void TearDown() override { Input::Reset(); }

    // SDL_PushEvent copies the event and returns 1 when it was queued, 0 when a filter dropped it.
    // A failed ASSERT leaves only this helper: the test is marked failed but runs on.
    static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    static void Finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 1) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = device;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        Push(e);
    }
    // Unlike fingers, mouse positions are in window pixels, counted from the top.
    static void MouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        Push(e);
    }
    static void Wheel(int y, Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.y = y;
        e.wheel.direction = direction;
        Push(e);
    }
    // Only the keycode is filled in, so these tests cover recognition by keycode and not by
    // physical key position.
    static void Key(Uint32 type, SDL_Keycode sym) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        Push(e);
    }
    static PlatformEvents Pump() { return PumpPlatformEvents(kW, kH); }
};

TEST_F(PlatformEventsTest, FirstTouchIsMouseButtonZeroWithYFlipped) {
    Finger(SDL_FINGERDOWN, 7, 0.25f, 0.25f);
    Pump();
    EXPECT_TRUE(Input::touchSupported());
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), (Vec2{270, 1440}));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

    // A second finger is a touch but not the mouse; the first finger's move drives the pointer.
    Finger(SDL_FINGERDOWN, 8, 0.75f, 0.5f);
    Finger(SDL_FINGERMOTION, 7, 0.5f, 0.25f);
    Pump();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), (Vec2{540, 1440}));
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // From x = 270 to 0.5 * 1080 = 540 is 270; y did not change.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{270, 0}));

    Finger(SDL_FINGERUP, 7, 0.5f, 0.25f);
    Pump();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    // An ended touch stays listed for the frame it ends in, so the second finger is still at index
    // 1 here.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);

    Pump(); // the ended touch is gone next frame
    ASSERT_EQ(Input::touchCount(), 1);
    // The remaining finger has moved down to index 0. An index is valid for one frame only;
    // fingerId is what identifies a finger over time.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 8);
}

TEST_F(PlatformEventsTest, SdlsSyntheticDuplicatesAreIgnored) {
    // SDL echoes a touch as a mouse click (which = SDL_TOUCH_MOUSEID) and a click as a touch
    // (touchId = SDL_MOUSE_TOUCHID): each tap must be seen once.
    Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f);
    // If these echoes got through, the pointer would jump to (10, 1910) and the release would end
    // the press the finger still holds.
    MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID);
    MouseButton(SDL_MOUSEBUTTONUP, 10, 10, SDL_TOUCH_MOUSEID);
    Finger(SDL_FINGERDOWN, 2, 0.1f, 0.1f, SDL_MOUSE_TOUCHID);
    Pump();
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), (Vec2{540, 960}));
    EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(PlatformEventsTest, MouseClickFlipsYAndPressReleaseInOneFrameGivesBothEdges) {
    MouseButton(SDL_MOUSEBUTTONDOWN, 100, 20);
    MouseButton(SDL_MOUSEBUTTONUP, 100, 20);
    Pump();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // The button is already up at the end of the frame, so code that looks only at the held state
    // misses such a quick click; the two edges do report it.
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), (Vec2{100, kH - 20}));
    EXPECT_EQ(Input::touchCount(), 0);
    Pump();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(PlatformEventsTest, WheelIsATenthPerNotchForOneFrame) {
    Wheel(1);
    Wheel(2);
    Pump();
    // Notches within a frame add up: (1 + 2) * 0.1 = 0.3.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.3f);
    // SDL marks a reversed wheel by this direction, and the pump then negates the amount.
    Wheel(1, SDL_MOUSEWHEEL_FLIPPED);
    Pump();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), -0.1f);
    Pump();
    EXPECT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.0f);
}

TEST_F(PlatformEventsTest, KeysByNameAndLifecycleNotices) {
    Key(SDL_KEYDOWN, SDLK_LEFT);
    Key(SDL_KEYDOWN, SDLK_w);
    SDL_Event bg{};
    bg.type = SDL_APP_WILLENTERBACKGROUND;
    Push(bg);
    PlatformEvents ev = Pump();
    EXPECT_TRUE(ev.paused);
    EXPECT_FALSE(ev.resumed);
    EXPECT_FALSE(ev.quitRequested);
    EXPECT_TRUE(Input::GetKeyDown("left"));
    EXPECT_TRUE(Input::GetKey("w"));
    Vec2 stick = Input::KeyboardStick();
    // Left and up together give (-1, 1), which is scaled to length 1: 1 / sqrt(2) is about 0.7071
    // on each axis.
    EXPECT_NEAR(stick.x, -0.70710678f, 1e-5f);
    EXPECT_NEAR(stick.y, 0.70710678f, 1e-5f);

    Key(SDL_KEYUP, SDLK_LEFT);
    SDL_Event fg{};
    fg.type = SDL_APP_DIDENTERFOREGROUND;
    Push(fg);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    ev = Pump();
    EXPECT_TRUE(ev.resumed);
    EXPECT_TRUE(ev.quitRequested);
    EXPECT_TRUE(Input::GetKeyUp("left"));
    EXPECT_FALSE(Input::GetKey("left"));
    // W was pressed in the earlier pump and not released, so it still counts: held keys carry over
    // between frames, and only left has gone.
    EXPECT_EQ(Input::KeyboardStick(), (Vec2{0, 1}));
}

// Android's back button arrives as SDL's "AC Back"; the game knows it as the back key only.
TEST_F(PlatformEventsTest, ThePhonesBackButtonIsTheBackKey) {
    Key(SDL_KEYDOWN, SDLK_AC_BACK);
    Pump();
    EXPECT_TRUE(Input::GetKeyDown(Input::kBackKey));
    // The key is not also stored under SDL's own name or as escape, so one press cannot trigger
    // two actions.
    EXPECT_FALSE(Input::GetKey("ac back"));
    EXPECT_FALSE(Input::GetKey("escape"));
    Key(SDL_KEYUP, SDLK_AC_BACK);
    Pump();
    EXPECT_TRUE(Input::GetKeyUp(Input::kBackKey));
    EXPECT_FALSE(Input::GetKey(Input::kBackKey));
}

} // namespace
