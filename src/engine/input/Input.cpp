/*
 * Holds one program-wide input state that the feeding functions write and the reading functions
 * query. Held flags last until a release, while down and up edges, scroll and touch deltas last
 * for one frame. BeginFrame therefore has to run before a frame's events are fed, or it would wipe
 * them. Finger events keep the touch list and also drive mouse button 0 through one primary
 * finger, so code that reads the mouse works with touch too.
 */
#include "engine/input/Input.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <unordered_map>

namespace maz {

namespace {

constexpr float kScrollPerNotch = 0.1f;
constexpr int kMouseButtons = 3;

struct KeyState {
    bool held = false;
    bool down = false; // went down this frame
    bool up = false;   // went up this frame
};

struct ButtonState {
    bool held = false;
    bool down = false;
    bool up = false;
};

struct State {
    std::array<ButtonState, kMouseButtons> buttons{};
    Vec2 mouse;
    float scroll = 0;
    std::vector<Touch> touches;
    bool touchSupported = false;
    std::unordered_map<std::string, KeyState> keys;
    Vec2 stickOverride;
    bool stickOverrideActive = false;
    // Finger ids may be any int, so primaryFingerSet, not this value, decides whether a finger is
    // driving the button.
    int primaryFinger = -1; // the finger that drives mouse button 0, -1 when none
    bool primaryFingerSet = false;
};

State& S() {
    static State s;
    return s;
}

std::string KeyName(std::string_view name) {
    std::string k(name);
    // The cast to unsigned char is needed because std::tolower is undefined for negative char
    // values.
    for (char& ch : k)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return k;
}

const KeyState* FindKey(std::string_view name) {
    auto& keys = S().keys;
    // Looks up without inserting, so asking about a key that never had an event does not grow the
    // map.
    auto it = keys.find(KeyName(name));
    return it == keys.end() ? nullptr : &it->second;
}

bool Held(std::string_view name) {
    const KeyState* k = FindKey(name);
    return k && k->held;
}

float KeyAxis(std::string_view negA, std::string_view negB, std::string_view posA, std::string_view posB) {
    // Keys of one side count once and opposite sides cancel: "left" and "a" together give -1,
    // "left" and "d" give 0.
    float v = 0;
    if (Held(negA) || Held(negB)) v -= 1;
    if (Held(posA) || Held(posB)) v += 1;
    return v;
}

// Skips finished touches, which stay listed until BeginFrame, so a finger id used again within the
// same frame starts a new entry. The pointer holds only until the touch list next changes.
Touch* FindTouch(int fingerId) {
    for (Touch& t : S().touches)
        if (t.fingerId == fingerId && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)
            return &t;
    return nullptr;
}

} // namespace

namespace Input {

bool GetMouseButton(int button) {
    return button >= 0 && button < kMouseButtons && S().buttons[static_cast<size_t>(button)].held;
}
bool GetMouseButtonDown(int button) {
    return button >= 0 && button < kMouseButtons && S().buttons[static_cast<size_t>(button)].down;
}
bool GetMouseButtonUp(int button) {
    return button >= 0 && button < kMouseButtons && S().buttons[static_cast<size_t>(button)].up;
}
Vec2 mousePosition() {
    return S().mouse;
}
int touchCount() {
    return static_cast<int>(S().touches.size());
}
Touch GetTouch(int index) {
    auto& t = S().touches;
    // A bad index gives a default Touch, whose phase reads Began, so callers should stay below
    // touchCount.
    if (index < 0 || static_cast<size_t>(index) >= t.size()) return {};
    return t[static_cast<size_t>(index)];
}
bool touchSupported() {
    return S().touchSupported;
}

float GetAxis(std::string_view name) {
    if (name == "Mouse ScrollWheel") return S().scroll;
    if (name == "Horizontal") return KeyAxis("left", "a", "right", "d");
    if (name == "Vertical") return KeyAxis("down", "s", "up", "w");
    // An unknown axis name reads as 0 and is not reported.
    return 0;
}

bool GetKey(std::string_view keyName) {
    return Held(keyName);
}
bool GetKeyDown(std::string_view keyName) {
    const KeyState* k = FindKey(keyName);
    return k && k->down;
}
bool GetKeyUp(std::string_view keyName) {
    const KeyState* k = FindKey(keyName);
    return k && k->up;
}

Vec2 KeyboardStick() {
    Vec2 d = S().stickOverrideActive ? S().stickOverride : Vec2{GetAxis("Horizontal"), GetAxis("Vertical")};
    // Two keys give (1, 1) with squared length 2, cut to about (0.71, 0.71); a shorter override
    // passes through unchanged.
    return d.SqrLength() > 1.0f ? d.Normalized() : d;
}

float PinchDelta() {
    auto& t = S().touches;
    // A touch that ended this frame is still listed and counts towards the two.
    if (t.size() != 2) return 0;
    float now = Vec2::Distance(t[0].position, t[1].position);
    // Subtracting the delta gives where each finger was at the start of the frame. Fingers now at
    // x = 0 and 100 with deltas -10 and 10 were 80 apart, so the result is 20.
    float before = Vec2::Distance(t[0].position - t[0].deltaPosition, t[1].position - t[1].deltaPosition);
    return now - before;
}

void BeginFrame() {
    State& s = S();
    // Only the edges are cleared; held stays until a release arrives.
    for (auto& b : s.buttons)
        b.down = b.up = false;
    s.scroll = 0;
    for (auto& [name, k] : s.keys)
        k.down = k.up = false;
    // Finished touches go here and not in FingerUp, so the game can see the Ended or Canceled
    // phase for one frame.
    std::erase_if(s.touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
}

void SetMousePosition(Vec2 screen) {
    S().mouse = screen;
}

void SetMouseButton(int button, bool down) {
    if (button < 0 || button >= kMouseButtons) return;
    ButtonState& b = S().buttons[static_cast<size_t>(button)];
    // Repeating the current state makes no new edge. A press and release within one frame leave
    // both down and up set with held false, so a quick tap still shows.
    if (down == b.held) return;
    b.held = down;
    (down ? b.down : b.up) = true;
}

void AddScroll(float notches) {
    // Adds up, since several wheel events can arrive in one frame: two single notches give 0.2.
    S().scroll += notches * kScrollPerNotch;
}

void SetTouches(const std::vector<Touch>& touches) {
    // Replaces the list as it is; unlike the finger functions, this does not move the pointer or
    // press button 0.
    S().touches = touches;
}
void SetTouchSupported(bool supported) {
    S().touchSupported = supported;
}

void FingerDown(int fingerId, Vec2 screen) {
    State& s = S();
    if (FindTouch(fingerId)) { // a repeated down for a finger already down: treat as a move
        FingerMove(fingerId, screen);
        return;
    }
    // Has to be worked out before the new touch is added, which would otherwise count itself.
    bool anyDown = std::any_of(s.touches.begin(), s.touches.end(), [](const Touch& t) {
        return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
    });
    s.touches.push_back(Touch{fingerId, screen, {}, TouchPhase::Began});
    // A later finger does not take over: if the primary lifts while another stays down, button 0
    // stays free until a finger lands with no other down.
    if (!anyDown) {
        s.primaryFinger = fingerId;
        s.primaryFingerSet = true;
        // The pointer moves before the press, so the button goes down at the finger's place.
        SetMousePosition(screen);
        SetMouseButton(0, true);
    }
}

void FingerMove(int fingerId, Vec2 screen) {
    State& s = S();
    Touch* t = FindTouch(fingerId);
    if (!t) return;
    // Deltas accumulate over the frame: moves from x = 10 to 14 and then 20 leave a delta of 10.
    t->deltaPosition += screen - t->position;
    t->position = screen;
    // A touch that began this frame stays Began even if it moves at once, so its start is not
    // hidden.
    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
    if (s.primaryFingerSet && s.primaryFinger == fingerId) SetMousePosition(screen);
}

void FingerUp(int fingerId, Vec2 screen, bool canceled) {
    State& s = S();
    Touch* t = FindTouch(fingerId);
    // An up for an unknown or already finished finger is ignored, so it cannot release the button
    // twice.
    if (!t) return;
    t->deltaPosition += screen - t->position;
    t->position = screen;
    t->phase = canceled ? TouchPhase::Canceled : TouchPhase::Ended;
    if (s.primaryFingerSet && s.primaryFinger == fingerId) {
        SetMousePosition(screen);
        SetMouseButton(0, false);
        s.primaryFingerSet = false;
        s.primaryFinger = -1;
    }
}

void SetKey(std::string_view keyName, bool down) {
    // Creates the entry on a key's first event, under its lower-case name.
    KeyState& k = S().keys[KeyName(keyName)];
    if (down == k.held) return;
    k.held = down;
    (down ? k.down : k.up) = true;
}

void SetStickOverride(Vec2 direction, bool active) {
    S().stickOverride = direction;
    // Switching the override off hands the stick back to the keys; the stored direction is then
    // ignored.
    S().stickOverrideActive = active;
}

void Reset() {
    // Held buttons and keys vanish without an up edge, and touchSupported returns to false.
    S() = State{};
}

} // namespace Input

} // namespace maz
