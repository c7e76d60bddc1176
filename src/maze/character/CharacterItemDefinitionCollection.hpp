#pragma once
// The item table: weapons 0-9 ("Weapon_000"...), chest pieces 100-109 ("Chest_100"...), helmets
// 200-209, gloves 300-309, under "MAZ/Sections/Fightsystem/Items/". A lookup loads the file.
// For the armour lookups an ID of 0 means the starting piece (chest 100, helmet 200, gloves 300);
// weapon 0 is the starting weapon. An id outside the table, or a file that is missing or bad,
// gives one log line and the starting piece (a built-in one when even that file is bad).
#include "maze/character/CharacterDefinitions.hpp"

#include <optional>
#include <string>

namespace maz {

class CharacterItemDefinitionCollection {
public:
    static constexpr int kStartWeapon = 0, kStartChest = 100, kStartHelmet = 200, kStartGloves = 300;
    static constexpr int kPerKind = 10;

    WeaponDefinition GetWeapon(int ID) const;
    ArmorDefinition GetChest(int ID) const;
    ArmorDefinition GetHelmet(int ID) const;
    ArmorDefinition GetGloves(int ID) const;
    // The armour lookup of a slot (Helmet, Chest or Gloves).
    ArmorDefinition GetArmor(ItemType type, int ID) const;

    // Whether `ID` names an item of that kind (0 counts for the armour kinds: the starting piece).
    static bool IsInTable(ItemType type, int ID);
    // The kind whose id range holds `ID` (0 is the weapon).
    static std::optional<ItemType> KindOfId(int ID);
    static int StartingId(ItemType type);
    // "MAZ/Sections/Fightsystem/Items/Chest_105".
    static std::string ResourcePath(ItemType type, int ID);
};

} // namespace maz
