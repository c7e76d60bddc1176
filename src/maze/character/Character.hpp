#pragma once
// A fighter: the hero (made by the player manager from his level and equipment) or an enemy
// (made from its definition). The fight takes health off CurrentHealth.
#include "bank/CurrencyAmount.hpp"
#include "maze/character/CharacterDefinitions.hpp"

#include <optional>
#include <string>

namespace maz {

class Character {
public:
    // The hero. MaxHealth and CurrentHealth both become `health`.
    Character(WeaponDefinition weapon, ArmorDefinition chest, ArmorDefinition gloves, ArmorDefinition helmet,
              int health, int level, int xp, int xpNextLevel, float attackSpeed);
    // An enemy, at full health; its XP is the XP it gives.
    explicit Character(const BossDefinition& boss);

    WeaponDefinition Weapon;
    ArmorDefinition ChestArmor, GlovesArmor, HelmetArmor;
    int MaxHealth = 0;
    int CurrentHealth = 0;
    int Level = 1;
    int XP = 0;
    int XP_NextLevel = 0;
    int TotalArmor = 0;
    float AttackSpeed = 1;
    std::optional<CurrencyAmount> rewardCurrencyAmount; // empty for the hero
    std::string bossIcon;                               // empty for the hero

    // TotalArmor = the three pieces' armour.
    void RecomputeArmor();
    // The piece in the slot of `type` (helmet, chest or gloves); nullptr for Weapon.
    ArmorDefinition* ArmorSlot(ItemType type);
    const ArmorDefinition* ArmorSlot(ItemType type) const;
};

} // namespace maz
