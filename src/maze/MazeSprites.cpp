/*
 * Builds picture names from a piece's colour and state, without loading anything or checking that
 * the picture exists. Keys and doors compute a number for the name, while levers, plates and packs
 * look theirs up in a switch. An empty string means there is no picture to show, so callers must
 * be ready for it.
 */
#include "maze/MazeSprites.hpp"

namespace maz {

namespace {
// The enum value doubles as the picture number, so GOLD (4) gives "img_key01_4" and "img_rune04".
// Anything outside 1 to 5 becomes 0, which both callers turn into "".
int KeyIndex(KeyType key) {
    int v = static_cast<int>(key);
    return v >= 1 && v <= 5 ? v : 0;
}
} // namespace

std::string KeyGroundSpriteName(KeyType key) {
    int i = KeyIndex(key);
    return i ? "img_key01_" + std::to_string(i) : "";
}

std::string RuneSpriteName(KeyType key) {
    int i = KeyIndex(key);
    return i ? "img_rune0" + std::to_string(i) : "";
}

namespace {
std::string DoorGateName(std::optional<SignalType> colour, DoorOrientation orientation) {
    int gate = 1; // none or BROWN
    if (colour == SignalType::BLUE) gate = 2;
    if (colour == SignalType::RED) gate = 3;
    if (colour == SignalType::GREEN) gate = 4;
    // Vertical gates follow the four horizontal ones in the same colour order. A blue vertical
    // door is 2 + 4 = 6, so its closed picture is "img_hedge01_gate06_1" and its first post
    // "img_hedge01_gate06_2a".
    if (orientation == DoorOrientation::VERTICAL) gate += 4;
    return "img_hedge01_gate0" + std::to_string(gate);
}
} // namespace

std::string DoorSpriteName(std::optional<SignalType> colour, DoorOrientation orientation) {
    return DoorGateName(colour, orientation) + "_1";
}

std::string DoorPostSpriteName(std::optional<SignalType> colour, DoorOrientation orientation, bool second) {
    return DoorGateName(colour, orientation) + (second ? "_2b" : "_2a");
}

std::string LeverSpriteName(SignalType colour, bool pulled) {
    const char* n = nullptr;
    switch (colour) {
    case SignalType::RED:
        n = "img_ground-switch03";
        break;
    case SignalType::BLUE:
        n = "img_ground-switch02";
        break;
    case SignalType::GREEN:
        n = "img_ground-switch04";
        break;
    default:
        return "";
    }
    return std::string(n) + (pulled ? "_2" : "_1");
}

// All colours share one pressed picture. BROWN has no raised picture of its own and shows the
// pressed one in both states.
std::string PlateSpriteName(SignalType colour, bool down) {
    if (down) return "img_ground-btn01_2";
    switch (colour) {
    case SignalType::RED:
        return "img_ground-btn03_1";
    case SignalType::BLUE:
        return "img_ground-btn02_1";
    case SignalType::GREEN:
        return "img_ground-btn04_1";
    default:
        return "img_ground-btn01_2";
    }
}

std::string OxygenPackSpriteName(OxygenPackSize size) {
    switch (size) {
    case OxygenPackSize::SMALL:
        return "triggerplate_inactive";
    case OxygenPackSize::MEDIUM:
        return "triggerplate_active";
    case OxygenPackSize::LARGE:
        return "portal";
    case OxygenPackSize::EXTRALARGE:
        return "falling";
    }
    return "";
}

std::string HealthPackSpriteName(HealthPackSize size) {
    switch (size) {
    case HealthPackSize::SMALL:
        return "triggerplate_active";
    case HealthPackSize::MEDIUM:
        return "triggerplate_inactive";
    case HealthPackSize::LARGE:
        return "underground";
    case HealthPackSize::EXTRALARGE:
        return "wall";
    }
    return "";
}

} // namespace maz
