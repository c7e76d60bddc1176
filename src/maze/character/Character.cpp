/*
 * Builds fighters from their equipment and keeps their armour total. The total is stored, not
 * computed on reading: both constructors call RecomputeArmor, and code that changes a piece, for
 * instance through an ArmorSlot pointer, must call it again or TotalArmor stays at the old sum.
 */
#include "maze/character/Character.hpp"

#include <utility>

namespace maz {

Character::Character(WeaponDefinition weapon, ArmorDefinition chest, ArmorDefinition gloves,
                     ArmorDefinition helmet, int health, int level, int xp, int xpNextLevel,
                     float attackSpeed)
    : Weapon(std::move(weapon)), ChestArmor(std::move(chest)), GlovesArmor(std::move(gloves)),
      HelmetArmor(std::move(helmet)), MaxHealth(health), CurrentHealth(health), Level(level), XP(xp),
      XP_NextLevel(xpNextLevel), AttackSpeed(attackSpeed) {
    RecomputeArmor();
}

Character::Character(const BossDefinition& boss)
    : Weapon(boss.Weapon), ChestArmor(boss.ChestArmor), GlovesArmor(boss.GlovesArmor),
      HelmetArmor(boss.HelmetArmor), MaxHealth(boss.Health), CurrentHealth(boss.Health), Level(boss.Level),
      XP(boss.XPRewardAmount), XP_NextLevel(0), AttackSpeed(boss.AttackSpeed),
      rewardCurrencyAmount(CurrencyAmount(boss.coinRewardType, boss.coinRewardAmount)), bossIcon(boss.icon) {
    RecomputeArmor();
}

void Character::RecomputeArmor() {
    TotalArmor = ChestArmor.armor + GlovesArmor.armor + HelmetArmor.armor;
}

// The pointer leads into this character, so it is valid only as long as the character is.
ArmorDefinition* Character::ArmorSlot(ItemType type) {
    switch (type) {
    case ItemType::Helmet:
        return &HelmetArmor;
    case ItemType::Chest:
        return &ChestArmor;
    case ItemType::Gloves:
        return &GlovesArmor;
    case ItemType::Weapon:
        break;
    }
    return nullptr;
}

const ArmorDefinition* Character::ArmorSlot(ItemType type) const {
    // The cast lets both overloads share one switch; the other overload writes nothing.
    return const_cast<Character*>(this)->ArmorSlot(type);
}

} // namespace maz
