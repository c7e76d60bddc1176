#pragma once
// The designer data of the hero and his enemies, read from JSON files under
// assets/MAZ/Sections/Fightsystem/ (see the loaders in CharacterData.hpp). Sprites are resource
// paths ("MAZ/Images/Items/weapon_03"); whoever shows one loads it.
#include "bank/CurrencyType.hpp"
#include "maze/character/ItemType.hpp"

#include <string>

namespace maz {

class WeaponDefinition {
public:
    int ID = 0;               // 0-9
    std::string collectImage; // how the pick-up looks in the maze
    std::string menuIcon;     // icon in menus, popups and fight screens
    std::string itemName;     // shown in popups; not used by the logic
    int damage = 0;           // damage per strike before armour
    bool isCollected = false; // not used by the logic (the "_IsCollected" key is)
    int level = 0;            // tier, not used by the logic
    ItemType weaponType = ItemType::Weapon;
    std::string attackAnimation; // template of the effect shown where this weapon hits
};

class ArmorDefinition {
public:
    int ID = 0; // chest 100-109, helmet 200-209, gloves 300-309
    std::string collectImage;
    std::string menuIcon;
    std::string itemName;
    bool isCollected = false;
    int level = 0;
    int armor = 0; // protection
    ItemType armorType = ItemType::Chest;
};

// One enemy: a maze enemy or a dungeon boss.
class BossDefinition {
public:
    int ID = 0; // key for saving its defeat
    WeaponDefinition Weapon;
    ArmorDefinition ChestArmor, GlovesArmor, HelmetArmor;
    int Health = 1;
    int Level = 1;
    float AttackSpeed = 4; // seconds between its strikes
    bool isDefeated = false;
    std::string description;
    std::string bossName;
    std::string icon;       // portrait
    std::string mazeSprite; // how a maze enemy stands in the maze ("" for bosses)
    CurrencyType coinRewardType = CurrencyType::GOLD;
    int coinRewardAmount = 0;
    int XPRewardAmount = 0;
    bool isRewardCollected = false;
};

class PlayerLevelDefinition {
public:
    int level = 1;
    int health = 100;      // maximum health at that level
    float attackSpeed = 2; // seconds between the hero's strikes
    int nextLevelXP = 10;  // XP needed to leave that level
};

} // namespace maz
