#pragma once
// Loading the hero's designer data: weapons and armour, player levels, maze enemies and dungeon
// bosses, one JSON file each (docs/characters.md lists the fields). Each loader checks its file;
// a bad file gives one log line naming the file and the field, and the caller's safe default.
#include "maze/character/CharacterDefinitions.hpp"

#include <optional>
#include <string>
#include <vector>

namespace maz {

namespace CharacterPaths {
inline constexpr const char* Items = "MAZ/Sections/Fightsystem/Items/"; // + "Weapon_003"
inline constexpr const char* PlayerLevel = "MAZ/Sections/Fightsystem/PlayerLevels/PlayerLevel_"; // + 7
inline constexpr const char* Boss = "MAZ/Sections/Fightsystem/Bosses/Boss_";                     // + 12
inline constexpr const char* Enemy = "MAZ/Sections/Fightsystem/Enemies/Enemy_";                  // + 3
} // namespace CharacterPaths

// One file by resource path (without ".json"). nullopt when the file is missing (no log) or bad
// (one log line).
std::optional<WeaponDefinition> LoadWeaponDefinition(const std::string& resourcePath);
std::optional<ArmorDefinition> LoadArmorDefinition(const std::string& resourcePath);
std::optional<PlayerLevelDefinition> LoadPlayerLevelDefinition(const std::string& resourcePath);
// Item ids in a boss file are looked up in the item table; an id outside it is a bad file.
std::optional<BossDefinition> LoadBossDefinition(const std::string& resourcePath);

// Player levels: "PlayerLevel_" + level.
class PlayerLevelDefinitionCollection {
public:
    // The definition of that level; nullopt when it has none.
    std::optional<PlayerLevelDefinition> Get(int level) const;
    // The highest level n such that levels 1..n are all defined (0 when level 1 is not).
    int HighestDefinedLevel() const;
};

// Dungeon bosses ("Boss_" + ID) or maze enemies ("Enemy_" + ID).
class BossDefinitionCollection {
public:
    static BossDefinitionCollection Bosses();
    static BossDefinitionCollection Enemies();
    std::optional<BossDefinition> Get(int ID) const;
    // Every id from 1 up to the first that has no file.
    std::vector<int> Ids() const;

private:
    explicit BossDefinitionCollection(std::string prefix) : _prefix(std::move(prefix)) {}
    std::string _prefix;
};

} // namespace maz
