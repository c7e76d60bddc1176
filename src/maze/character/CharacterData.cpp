/*
 * Reads JSON definitions and rejects those that break the game's rules. Each loader finds its
 * file, reads the fields through a DataReader, checks them and lets Finish decide whether the
 * definition is returned. The rule checks run only while the reader has not failed, so a later one
 * does not add to an earlier failure. The two collections build resource paths from a number and
 * use the same loaders.
 */
#include "maze/character/CharacterData.hpp"

#include "engine/resources/Resources.hpp"
#include "framework/utilities/DataReader.hpp"
#include "maze/character/CharacterItemDefinitionCollection.hpp"

#include <filesystem>

namespace maz {

namespace {

// With an error code, the check returns false instead of throwing, so a path that cannot be
// examined counts as missing, as does a directory.
std::optional<std::string> ExistingFile(const std::string& resourcePath) {
    std::string file = Resources::FullPath(resourcePath, ".json");
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    return file;
}

void ReadCommon(DataReader& r, int& id, std::string& collectImage, std::string& menuIcon,
                std::string& itemName, bool& isCollected, int& level) {
    id = r.Int("ID");
    collectImage = r.String("collectImage");
    menuIcon = r.String("menuIcon");
    itemName = r.String("itemName", "");
    isCollected = r.Bool("isCollected", false);
    level = r.Int("level", 0);
}

// An item id field of a boss file, checked against the item table; a bad one reads as the
// starting piece of its slot.
int ItemId(DataReader& r, const char* key, ItemType type) {
    // LoadBossDefinition looks the result up at once, so a failed read has to yield an id the
    // table knows; otherwise the lookup would log a second error. After any earlier failure the
    // later ids become starting pieces too. For armour, 0 passes the check and is returned as it
    // is; the table turns it into the starting piece.
    int id = r.Int(key);
    if (!r.Failed() && !CharacterItemDefinitionCollection::IsInTable(type, id))
        r.Fail(key, "item " + std::to_string(id) + " is not a " + std::string(ItemTypeName(type)) +
                        " of the item table");
    return r.Failed() ? CharacterItemDefinitionCollection::StartingId(type) : id;
}

} // namespace

std::optional<WeaponDefinition> LoadWeaponDefinition(const std::string& resourcePath) {
    auto file = ExistingFile(resourcePath);
    if (!file) return std::nullopt;
    DataReader r(*file);
    WeaponDefinition d;
    ReadCommon(r, d.ID, d.collectImage, d.menuIcon, d.itemName, d.isCollected, d.level);
    d.damage = r.Int("damage");
    d.attackAnimation = r.String("attackAnimation", "");
    // The fallback lets a file leave the type out; any type it does name has to be Weapon.
    if (!r.Failed() && r.String("weaponType", "Weapon") != "Weapon") r.Fail("weaponType", "must be Weapon");
    if (!r.Failed() && d.damage < 0) r.Fail("damage", "must not be negative");
    if (!r.Failed() && CharacterItemDefinitionCollection::KindOfId(d.ID) != ItemType::Weapon)
        r.Fail("ID", std::to_string(d.ID) + " is not a weapon id (0-9)");
    if (!r.Finish()) return std::nullopt;
    return d;
}

std::optional<ArmorDefinition> LoadArmorDefinition(const std::string& resourcePath) {
    auto file = ExistingFile(resourcePath);
    if (!file) return std::nullopt;
    DataReader r(*file);
    ArmorDefinition d;
    ReadCommon(r, d.ID, d.collectImage, d.menuIcon, d.itemName, d.isCollected, d.level);
    d.armor = r.Int("armor");
    std::string type = r.String("armorType");
    auto t = ParseItemType(type);
    // The type has to be settled before the id check below, which compares against it. An ID of
    // 203 with type Gloves fails there because 203 is in the helmet range. An ID of 0 fails as
    // well, since it counts as a weapon id.
    if (!r.Failed() && (!t || *t == ItemType::Weapon))
        r.Fail("armorType", "\"" + type + "\" is not Helmet, Chest or Gloves");
    else if (t)
        d.armorType = *t;
    if (!r.Failed() && d.armor < 0) r.Fail("armor", "must not be negative");
    if (!r.Failed() && CharacterItemDefinitionCollection::KindOfId(d.ID) != d.armorType)
        r.Fail("ID", std::to_string(d.ID) + " is not in the id range of " + type);
    if (!r.Finish()) return std::nullopt;
    return d;
}

std::optional<PlayerLevelDefinition> LoadPlayerLevelDefinition(const std::string& resourcePath) {
    auto file = ExistingFile(resourcePath);
    if (!file) return std::nullopt;
    DataReader r(*file);
    PlayerLevelDefinition d;
    d.level = r.Int("level");
    d.health = r.Int("health");
    d.attackSpeed = r.Float("attackSpeed");
    d.nextLevelXP = r.Int("nextLevelXP");
    // Zero is refused for all three values, unlike damage and armour, where only negatives are.
    if (!r.Failed() && d.health <= 0) r.Fail("health", "must be positive");
    if (!r.Failed() && d.attackSpeed <= 0) r.Fail("attackSpeed", "must be positive");
    if (!r.Failed() && d.nextLevelXP <= 0) r.Fail("nextLevelXP", "must be positive");
    if (!r.Finish()) return std::nullopt;
    return d;
}

std::optional<BossDefinition> LoadBossDefinition(const std::string& resourcePath) {
    auto file = ExistingFile(resourcePath);
    if (!file) return std::nullopt;
    DataReader r(*file);
    // Each lookup returns a complete piece, falling back to a built-in one, so a missing or bad
    // item file does not make the boss file bad. The boss holds its own copies of the pieces.
    const CharacterItemDefinitionCollection table;
    BossDefinition d;
    d.ID = r.Int("ID");
    d.bossName = r.String("bossName");
    d.description = r.String("description", "");
    d.icon = r.String("icon");
    d.mazeSprite = r.String("mazeSprite", "");
    d.Weapon = table.GetWeapon(ItemId(r, "Weapon", ItemType::Weapon));
    d.ChestArmor = table.GetChest(ItemId(r, "ChestArmor", ItemType::Chest));
    d.GlovesArmor = table.GetGloves(ItemId(r, "GlovesArmor", ItemType::Gloves));
    d.HelmetArmor = table.GetHelmet(ItemId(r, "HelmetArmor", ItemType::Helmet));
    d.Health = r.Int("Health");
    d.Level = r.Int("Level");
    d.AttackSpeed = r.Float("AttackSpeed");
    std::string colour = r.String("coinRewardType");
    // An unknown colour is reported only if nothing failed before, because a failed read also
    // leaves text that may not parse.
    if (auto c = ParseCurrencyType(colour))
        d.coinRewardType = *c;
    else if (!r.Failed())
        r.Fail("coinRewardType", "\"" + colour + "\" is not a coin colour");
    d.coinRewardAmount = r.Int("coinRewardAmount");
    d.XPRewardAmount = r.Int("XPRewardAmount");
    if (!r.Failed() && d.Health <= 0) r.Fail("Health", "must be positive");
    if (!r.Failed() && d.AttackSpeed <= 0) r.Fail("AttackSpeed", "must be positive");
    // One message covers both amounts; if both are negative, the coin amount is the one named.
    if (!r.Failed() && (d.coinRewardAmount < 0 || d.XPRewardAmount < 0))
        r.Fail(d.coinRewardAmount < 0 ? "coinRewardAmount" : "XPRewardAmount", "must not be negative");
    if (!r.Finish()) return std::nullopt;
    return d;
}

std::optional<PlayerLevelDefinition> PlayerLevelDefinitionCollection::Get(int level) const {
    // Levels start at 1, so lower numbers are turned away without looking for a file.
    if (level < 1) return std::nullopt;
    return LoadPlayerLevelDefinition(CharacterPaths::PlayerLevel + std::to_string(level));
}

int PlayerLevelDefinitionCollection::HighestDefinedLevel() const {
    int n = 0;
    // A level whose file is bad ends the count just like a missing one: with 1, 2 and 4 defined
    // the result is 2. Every level counted has its file read and checked, so the cost grows with
    // the number of levels.
    while (ExistingFile(CharacterPaths::PlayerLevel + std::to_string(n + 1)) && Get(n + 1))
        ++n;
    return n;
}

BossDefinitionCollection BossDefinitionCollection::Bosses() {
    return BossDefinitionCollection(CharacterPaths::Boss);
}

BossDefinitionCollection BossDefinitionCollection::Enemies() {
    return BossDefinitionCollection(CharacterPaths::Enemy);
}

// Nothing is kept between calls; each one loads the boss and its four pieces again.
std::optional<BossDefinition> BossDefinitionCollection::Get(int ID) const {
    return LoadBossDefinition(_prefix + std::to_string(ID));
}

std::vector<int> BossDefinitionCollection::Ids() const {
    std::vector<int> ids;
    // Only the file's presence is tested, not its content, so Get can still return nullopt for a
    // listed id. Files 1, 2 and 4 give the ids 1 and 2.
    for (int id = 1; ExistingFile(_prefix + std::to_string(id)); ++id)
        ids.push_back(id);
    return ids;
}

} // namespace maz
