/*
 * Turns an item type and id into a complete piece and always returns one. GetWeapon and GetArmor
 * first replace an id outside the table, then load the file and compare its ID with the one asked
 * for. If that fails, a built-in piece with the same id takes its place. Callers therefore need no
 * error handling, and problems show up only in the log.
 */
#include "maze/character/CharacterItemDefinitionCollection.hpp"

#include "engine/platform/Log.hpp"
#include "maze/character/CharacterData.hpp"

#include "engine/resources/Resources.hpp"

#include <cctype>
#include <cstdio>
#include <filesystem>

namespace maz {

namespace {

// First id of the type's range. Subtracting it from an id gives the tier within the type, starting
// at 0.
int Base(ItemType type) {
    switch (type) {
    case ItemType::Weapon:
        return 0;
    case ItemType::Chest:
        return 100;
    case ItemType::Helmet:
        return 200;
    case ItemType::Gloves:
        return 300;
    }
    return 0;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The icon drawn for a piece: "MAZ/Images/Items/chest_05".
std::string IconPath(ItemType type, int ID) {
    char tier[16]; // room for any int: g++ -O2 checks
    std::snprintf(tier, sizeof tier, "%02d", ID - Base(type));
    return "MAZ/Images/Items/" + Lower(ItemTypeName(type)) + "_" + tier;
}

// What a broken install still plays with: the piece named by its id, weak and plain.
WeaponDefinition BuiltInWeapon(int ID) {
    WeaponDefinition w;
    w.ID = ID;
    w.menuIcon = w.collectImage = IconPath(ItemType::Weapon, ID);
    w.itemName = "Weapon";
    // Damage rises with the id, so the fallbacks keep their order: weapon 3 gets 25 damage and
    // level 4.
    w.damage = 10 + 5 * ID;
    w.level = ID + 1;
    return w;
}

ArmorDefinition BuiltInArmor(ItemType type, int ID) {
    ArmorDefinition a;
    a.ID = ID;
    a.armorType = type;
    a.menuIcon = a.collectImage = IconPath(type, ID);
    a.itemName = std::string(ItemTypeName(type));
    // Helmet 204 has offset 4, which gives armour 5 and level 5.
    a.armor = 1 + (ID - Base(type));
    a.level = ID - Base(type) + 1;
    return a;
}

// The loaders log a bad file themselves; a missing one is said here.
void ReportMissing(const std::string& path) {
    // Runs after every rejected load, so it looks for the file again and stays silent if it
    // exists.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(Resources::FullPath(path, ".json"), ec))
        Log::Error(path + ": missing; using a plain built-in piece");
}

} // namespace

bool CharacterItemDefinitionCollection::IsInTable(ItemType type, int ID) {
    // For armour, 0 stands for the starting piece although it lies outside the armour ranges. For
    // weapons it is an ordinary id.
    if (type != ItemType::Weapon && ID == 0) return true;
    return ID >= Base(type) && ID < Base(type) + kPerKind;
}

std::optional<ItemType> CharacterItemDefinitionCollection::KindOfId(int ID) {
    // Goes by the ranges alone, so 0 is a weapon here even though IsInTable also accepts it for
    // armour.
    for (ItemType t : {ItemType::Weapon, ItemType::Chest, ItemType::Helmet, ItemType::Gloves})
        if (ID >= Base(t) && ID < Base(t) + kPerKind) return t;
    return std::nullopt;
}

int CharacterItemDefinitionCollection::StartingId(ItemType type) {
    return Base(type);
}

std::string CharacterItemDefinitionCollection::ResourcePath(ItemType type, int ID) {
    // Pads to three digits, so 3 becomes 003. The buffer holds seven characters and the
    // terminator; snprintf cuts off anything longer.
    char id[8];
    std::snprintf(id, sizeof id, "%03d", ID);
    return std::string(CharacterPaths::Items) + std::string(ItemTypeName(type)) + "_" + id;
}

WeaponDefinition CharacterItemDefinitionCollection::GetWeapon(int ID) const {
    if (!IsInTable(ItemType::Weapon, ID)) {
        Log::Error("Items: weapon " + std::to_string(ID) + " is not in the item table; using weapon 0");
        // Replaced before the path is built, so the file check and the fallback below both use the
        // corrected id.
        ID = kStartWeapon;
    }
    const std::string path = ResourcePath(ItemType::Weapon, ID);
    auto w = LoadWeaponDefinition(path);
    // A file that carries another weapon's ID is dropped, so the returned ID always equals the
    // corrected request.
    if (w && w->ID != ID) {
        Log::Error(path + ": field \"ID\": " + std::to_string(w->ID) + " does not match the file name");
        w.reset();
    }
    if (!w) {
        ReportMissing(path);
        return BuiltInWeapon(ID);
    }
    return *w;
}

ArmorDefinition CharacterItemDefinitionCollection::GetArmor(ItemType type, int ID) const {
    if (type == ItemType::Weapon) {
        Log::Error("Items: asked for armour of the weapon slot; using the starting chest");
        // The id is still checked against the chest range: asking for weapon 5 here logs a second
        // error and ends at chest 100.
        type = ItemType::Chest;
    }
    // Has to come before the path is built. IsInTable accepts 0, so without this step the file
    // looked for would end in 000.
    if (ID == 0) ID = Base(type);
    if (!IsInTable(type, ID)) {
        Log::Error("Items: " + std::string(ItemTypeName(type)) + " " + std::to_string(ID) +
                   " is not in the item table; using the starting piece");
        ID = Base(type);
    }
    const std::string path = ResourcePath(type, ID);
    auto a = LoadArmorDefinition(path);
    if (a && (a->ID != ID || a->armorType != type)) {
        Log::Error(path + ": field \"ID\": " + std::to_string(a->ID) + " does not match the file name");
        a.reset();
    }
    if (!a) {
        ReportMissing(path);
        return BuiltInArmor(type, ID);
    }
    return *a;
}

// This getter and the two after it fix the slot, and the returned piece's armorType always matches
// it.
ArmorDefinition CharacterItemDefinitionCollection::GetChest(int ID) const {
    return GetArmor(ItemType::Chest, ID);
}
ArmorDefinition CharacterItemDefinitionCollection::GetHelmet(int ID) const {
    return GetArmor(ItemType::Helmet, ID);
}
ArmorDefinition CharacterItemDefinitionCollection::GetGloves(int ID) const {
    return GetArmor(ItemType::Gloves, ID);
}

} // namespace maz
