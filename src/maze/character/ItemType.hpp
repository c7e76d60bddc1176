#pragma once
// The hero's four equipment slots. In preference keys a slot is written by its member name.
#include <optional>
#include <string_view>

namespace maz {

enum class ItemType : int { Helmet = 0, Chest = 1, Gloves = 2, Weapon = 3 };

inline std::string_view ItemTypeName(ItemType t) {
    switch (t) {
    case ItemType::Helmet:
        return "Helmet";
    case ItemType::Chest:
        return "Chest";
    case ItemType::Gloves:
        return "Gloves";
    case ItemType::Weapon:
        return "Weapon";
    }
    return {};
}

inline std::optional<ItemType> ParseItemType(std::string_view name) {
    for (ItemType t : {ItemType::Helmet, ItemType::Chest, ItemType::Gloves, ItemType::Weapon})
        if (ItemTypeName(t) == name) return t;
    return std::nullopt;
}

} // namespace maz
