/*
 * Numbers the coin colours from 1 to 10 and converts between a colour and its name through one
 * table. The enum values, the table order and the count must change together, since both
 * conversions rely on index = value - 1.
 */
#pragma once
// The maze-side coin colours, which are also the merge ranks (GOLD lowest, SILVER highest).
#include <array>
#include <optional>
#include <string_view>

namespace maz {

enum class CurrencyType : int {
    GOLD = 1,
    RED = 2,
    BROWN = 3,
    GRASS = 4,
    GREEN = 5,
    TURKOISE = 6,
    LIGHTBLUE = 7,
    DARKBLUE = 8,
    LILAC = 9,
    SILVER = 10,
};

inline constexpr int kCurrencyTypeCount = 10;

inline constexpr std::array<std::string_view, kCurrencyTypeCount> kCurrencyTypeNames{
    "GOLD", "RED", "BROWN", "GRASS", "GREEN", "TURKOISE", "LIGHTBLUE", "DARKBLUE", "LILAC", "SILVER"};

// A value outside 1 to 10 gives an empty view; 3 reads index 2, BROWN.
inline std::string_view CurrencyTypeName(CurrencyType t) {
    int i = static_cast<int>(t);
    return i >= 1 && i <= kCurrencyTypeCount ? kCurrencyTypeNames[static_cast<size_t>(i - 1)]
                                             : std::string_view{};
}

// Matching is exact, case included.
inline std::optional<CurrencyType> ParseCurrencyType(std::string_view name) {
    for (int i = 0; i < kCurrencyTypeCount; ++i)
        if (kCurrencyTypeNames[static_cast<size_t>(i)] == name) return static_cast<CurrencyType>(i + 1);
    return std::nullopt;
}

} // namespace maz
