#pragma once
// What the interface reads of the hero: the player manager (on the object tagged "PlayerManager")
// implements it next to its Component base. The maze header reads the stats every frame; the
// skill menu and the fight screen read the stats and the equipment. Both answer false while
// there is no character.
#include <string>

namespace maz {

struct PlayerStats {
    int xp = 0;          // XP gathered in the current level
    int xpNextLevel = 0; // XP needed to leave it
    int maxHealth = 0;
    int currentHealth = 0;
    int level = 0;
    int damage = 0;        // the weapon's damage per strike
    int totalArmor = 0;    // the three armour pieces together
    float attackSpeed = 0; // seconds between strikes
};

// One equipped item: its id in the item table, its name, its icon's sprite resource path and its
// value (a weapon's damage, a piece's armour).
struct EquippedItem {
    int id = 0;
    std::string name;
    std::string icon; // e.g. "MAZ/Images/Items/weapon_03"
    int value = 0;
};

struct PlayerEquipment {
    EquippedItem weapon, helmet, chest, gloves;
};

class PlayerStatsSource {
public:
    virtual ~PlayerStatsSource() = default;
    virtual bool GetPlayerStats(PlayerStats& out) const = 0;
    virtual bool GetPlayerEquipment(PlayerEquipment& out) const = 0;
};

// The share of a bar that `value` of `maximum` fills, 0..1. A maximum of 0 or less is a full bar
// (nothing more is needed), never a division by zero.
inline float BarFraction(float value, float maximum) {
    if (!(maximum > 0)) return 1.0f;
    const float f = value / maximum;
    return f < 0 ? 0.0f : (f > 1 ? 1.0f : f);
}

} // namespace maz
