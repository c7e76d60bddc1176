#pragma once
// Input state for the current frame. The platform layer (SDL events) and the input script feed it;
// the game reads it. Pointer positions are screen pixels with the origin at the bottom-left.
// The first touch is reported as mouse button 0.
#include "engine/core/Math.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace maz {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

namespace Input {
// The phone's back button (Android's back key), as the platform layer names it.
inline constexpr const char* kBackKey = "back";

// Reading.
bool GetMouseButton(int button);
bool GetMouseButtonDown(int button);
bool GetMouseButtonUp(int button);
Vec2 mousePosition();
int touchCount();
Touch GetTouch(int index);
bool touchSupported();
float GetAxis(std::string_view name);  // "Mouse ScrollWheel": 0.1 per notch; "Horizontal"/"Vertical": keys
bool GetKey(std::string_view keyName); // "left", "right", "up", "down", "w", "a", "s", "d", "space", "escape"
bool GetKeyDown(std::string_view keyName);
bool GetKeyUp(std::string_view keyName);
Vec2 KeyboardStick(); // arrow keys / WASD as a stick direction, |d| <= 1
// With exactly two touches: how much the distance between them changed this frame (pixels,
// positive when the fingers move apart); 0 otherwise.
float PinchDelta();

// Feeding (platform layer, scripts, tests).
void BeginFrame(); // clears the per-frame edges (down/up, wheel, deltas)
void SetMousePosition(Vec2 screen);
void SetMouseButton(int button, bool down);
void AddScroll(float notches);
void SetTouches(const std::vector<Touch>& touches);
// Finger events (the platform layer). The finger that goes down while no other finger is down
// also drives mouse button 0 and the pointer position until it lifts. BeginFrame drops ended
// touches and makes the rest Stationary with a zero delta.
void FingerDown(int fingerId, Vec2 screen);
void FingerMove(int fingerId, Vec2 screen);
void FingerUp(int fingerId, Vec2 screen, bool canceled = false);
void SetTouchSupported(bool supported);
void SetKey(std::string_view keyName, bool down);
void SetStickOverride(Vec2 direction, bool active); // script "stick DX DY": drives KeyboardStick
void Reset();
} // namespace Input

} // namespace maz
