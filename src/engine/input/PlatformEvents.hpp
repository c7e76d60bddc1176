#pragma once
#include <string_view>
// The SDL event pump: turns the operating system's events into Input state and tells the app loop
// what else happened. Only the app calls this; the game reads Input.
//
// Positions are flipped to y up: y_up = screenHeight - y_sdl (fingers: (1 - y) * screenHeight).
// The first touch is mouse button 0; SDL's own mouse-from-touch and touch-from-mouse duplicates
// are dropped so a tap is seen once. Mouse buttons: left 0, right 1, middle 2.
// Keys go to Input by SDL's key names ("escape", "left", ...), except the phone's back button
// (SDL's "AC Back"), which is Input::kBackKey.
union SDL_Event;

namespace maz {

struct PlatformEvents {
    bool quitRequested = false;
    bool paused = false;  // the app is going to the background (pause notice with true)
    bool resumed = false; // back in the foreground (pause notice with false)
    bool resized = false; // the window changed size: width/height hold the new size
    int width = 0, height = 0;
};

// Starts a new input frame (Input::BeginFrame) and handles every queued SDL event.
PlatformEvents PumpPlatformEvents(int screenWidth, int screenHeight);

// Whether `name` names a key of the keyboard ("left", "space", "left shift"; any case), as the
// key events report them, or is Input::kBackKey.
bool IsKeyName(std::string_view name);
// One event into Input (and into out). Exposed for the pump's tests.
void HandlePlatformEvent(const SDL_Event& event, int screenWidth, int screenHeight, PlatformEvents& out);

} // namespace maz
