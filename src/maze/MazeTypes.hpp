/*
 * Defines the maze's enumerations and converts between their values and the text used in maps.
 * Each enumeration has a table of name and value pairs, and the three templates at the end search
 * or join that table. A new enumerator needs an entry there too; without one it still compiles,
 * but its name is not parsed and its value has no name.
 */
#pragma once
// Enumerations of the maze pieces, with their names as designers write them in level maps.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace maz {

// The numbers are part of the key and rune picture names, so changing them changes which pictures
// are shown.
enum class KeyType : int { SILVER = 1, LILAC = 2, RED = 3, GOLD = 4, GREEN = 5 };
enum class SignalType : int { RED = 0, BLUE = 1, GREEN = 2, BROWN = 3 };
enum class TriggerType : int { OPEN_DOOR = 0, CLOSE_DOOR = 1, ACTIVATE_PORTAL = 2, DEACTIVATE_PORTAL = 3 };
enum class DoorOrientation : int { HORIZONTAL = 0, VERTICAL = 1 };
// The value is the amount the pack adds.
enum class OxygenPackSize : int { SMALL = 1, MEDIUM = 10, LARGE = 100, EXTRALARGE = 1000 };
enum class HealthPackSize : int { SMALL = 5, MEDIUM = 10, LARGE = 100, EXTRALARGE = 1000 };

// Declared without a body, so using the templates below on an enumeration that has no table fails
// to compile.
template <class E>
struct EnumNames;

#define MAZ_ENUM_NAMES(E, ...)                                                                               \
    template <>                                                                                              \
    struct EnumNames<E> {                                                                                    \
        static constexpr std::pair<std::string_view, E> items[] = {__VA_ARGS__};                             \
    };

MAZ_ENUM_NAMES(KeyType, {"SILVER", KeyType::SILVER}, {"LILAC", KeyType::LILAC}, {"RED", KeyType::RED},
               {"GOLD", KeyType::GOLD}, {"GREEN", KeyType::GREEN})
MAZ_ENUM_NAMES(SignalType, {"RED", SignalType::RED}, {"BLUE", SignalType::BLUE}, {"GREEN", SignalType::GREEN},
               {"BROWN", SignalType::BROWN})
MAZ_ENUM_NAMES(TriggerType, {"OPEN_DOOR", TriggerType::OPEN_DOOR}, {"CLOSE_DOOR", TriggerType::CLOSE_DOOR},
               {"ACTIVATE_PORTAL", TriggerType::ACTIVATE_PORTAL},
               {"DEACTIVATE_PORTAL", TriggerType::DEACTIVATE_PORTAL})
MAZ_ENUM_NAMES(DoorOrientation, {"HORIZONTAL", DoorOrientation::HORIZONTAL},
               {"VERTICAL", DoorOrientation::VERTICAL})
MAZ_ENUM_NAMES(OxygenPackSize, {"SMALL", OxygenPackSize::SMALL}, {"MEDIUM", OxygenPackSize::MEDIUM},
               {"LARGE", OxygenPackSize::LARGE}, {"EXTRALARGE", OxygenPackSize::EXTRALARGE})
MAZ_ENUM_NAMES(HealthPackSize, {"SMALL", HealthPackSize::SMALL}, {"MEDIUM", HealthPackSize::MEDIUM},
               {"LARGE", HealthPackSize::LARGE}, {"EXTRALARGE", HealthPackSize::EXTRALARGE})
#undef MAZ_ENUM_NAMES

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    // The comparison is exact, case included: "RED" is found, while "red" and "" give nullopt.
    for (auto& [n, v] : EnumNames<E>::items)
        if (n == name) return v;
    return std::nullopt;
}

// The view points into a string literal, so it stays valid for the whole run. A value missing from
// the table, such as a number cast to the enumeration, gives an empty view.
template <class E>
std::string_view EnumName(E value) {
    for (auto& [n, v] : EnumNames<E>::items)
        if (v == value) return n;
    return {};
}

// Every name of an enumeration, "A|B|C", for error messages and docs.
template <class E>
std::string EnumChoices() {
    std::string out;
    for (auto& [n, v] : EnumNames<E>::items) {
        // The bar goes in front of each name but the first, so DoorOrientation gives
        // "HORIZONTAL|VERTICAL".
        if (!out.empty()) out += '|';
        out += n;
    }
    return out;
}

} // namespace maz
