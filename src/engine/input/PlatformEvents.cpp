/*
 * Drains the SDL queue once per frame and turns each event into an Input call or a flag for the
 * app loop. The pump starts the Input frame before polling, so the edges made by the new events
 * survive until the game reads them. Small helpers convert buttons, positions and finger ids to
 * Input's conventions first.
 */
#include "engine/input/PlatformEvents.hpp"

#include "engine/input/Input.hpp"

#include <SDL.h>
#include <string>

namespace maz {

namespace {

int MouseButtonIndex(Uint8 sdlButton) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    default:
        // Extra buttons have no index; the caller drops the event on -1.
        return -1;
    }
}

Vec2 MousePoint(int x, int y, int screenHeight) {
    return {static_cast<float>(x), static_cast<float>(screenHeight - y)};
}

Vec2 FingerPoint(float x, float y, int screenWidth, int screenHeight) {
    // SDL gives finger positions as fractions of the window: (0.25, 0.25) on 800 by 600 becomes
    // (200, 450).
    return {x * static_cast<float>(screenWidth), (1.0f - y) * static_cast<float>(screenHeight)};
}

// SDL finger ids are 64-bit per device; the game sees small ints.
int FingerId(SDL_FingerID id) {
    // Keeping the low 31 bits makes the result non-negative, so it never equals the -1 that Input
    // stores for no finger.
    return static_cast<int>(id & 0x7fffffff);
}

} // namespace

void HandlePlatformEvent(const SDL_Event& e, int w, int h, PlatformEvents& out) {
    switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        out.quitRequested = true;
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        // Flags are raised here and never lowered, so one pump can report both paused and resumed.
        out.paused = true;
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        out.resumed = true;
        break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            out.resized = true;
            // With several size events in one pump the last size wins; positions in that pump
            // still use the w and h passed in.
            out.width = e.window.data1;
            out.height = e.window.data2;
        }
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        Input::SetMousePosition(MousePoint(e.motion.x, e.motion.y, h));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID) break;
        int b = MouseButtonIndex(e.button.button);
        if (b < 0) break;
        // Set before the button, so a click lands at its own place even without a motion event
        // ahead of it.
        Input::SetMousePosition(MousePoint(e.button.x, e.button.y, h));
        Input::SetMouseButton(b, e.type == SDL_MOUSEBUTTONDOWN);
        break;
    }
    case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
        int notches = e.wheel.y;
        // SDL reports the opposite sign when scrolling is flipped, so negating gives both settings
        // the same direction.
        if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
        Input::AddScroll(static_cast<float>(notches));
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
        // A finger event proves there is touch input, even if the one-time probe in the pump found
        // no device.
        Input::SetTouchSupported(true);
        int id = FingerId(e.tfinger.fingerId);
        Vec2 p = FingerPoint(e.tfinger.x, e.tfinger.y, w, h);
        if (e.type == SDL_FINGERDOWN)
            Input::FingerDown(id, p);
        else if (e.type == SDL_FINGERMOTION)
            Input::FingerMove(id, p);
        else
            Input::FingerUp(id, p);
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // Auto-repeat of a held key is not a new press.
        if (e.key.repeat) break;
        if (e.key.keysym.sym == SDLK_AC_BACK) { // the phone's back button
            Input::SetKey(Input::kBackKey, e.type == SDL_KEYDOWN);
            break;
        }
        const char* name = SDL_GetKeyName(e.key.keysym.sym);
        // SDL gives an empty name for keys it cannot name, and those are skipped. Input folds the
        // case, so "Left" arrives as "left".
        if (name && *name) Input::SetKey(name, e.type == SDL_KEYDOWN);
        break;
    }
    default:
        break;
    }
}

PlatformEvents PumpPlatformEvents(int screenWidth, int screenHeight) {
    // The probe runs on the first pump only; a touch device that appears later is noticed by its
    // first finger event.
    static bool probed = false;
    if (!probed) {
        probed = true;
        if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetNumTouchDevices() > 0) Input::SetTouchSupported(true);
    }
    Input::BeginFrame();
    PlatformEvents out;
    SDL_Event e;
    while (SDL_PollEvent(&e))
        HandlePlatformEvent(e, screenWidth, screenHeight, out);
    return out;
}

bool IsKeyName(std::string_view name) {
    if (name == Input::kBackKey) return true;
    // SDL needs a null-terminated string, which a string_view does not promise.
    const std::string text(name);
    return !text.empty() && SDL_GetKeyFromName(text.c_str()) != SDLK_UNKNOWN;
}

} // namespace maz
