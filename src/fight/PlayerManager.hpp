#pragma once
// The hero's progression across the maze scene (tag "PlayerManager", on the boot scene's
// "PlayerManager" object): his level and XP, his four equipped items and their saving, and his
// `Character`, which the fight takes health off. Registered with the event hub on its first frame;
// the maze manager gives 1 XP per coin (AddXP) and the hub forwards found weapons and armour.
//
// Saved keys: "PlayerXP", "PlayerLevel", "Item_Equipped_" + slot name (the id worn there) and
// "Item_" + slot name + "_" + id + "_IsCollected" (1 once found). The hero's health is not saved.
//
// Each slot is read from its own "Item_Equipped_" key (a missing key is the starting piece), so
// armour found before any weapon is still worn after a restart. A saved id outside the item table
// is the starting piece; a saved level without a definition steps down to the highest defined one;
// a level-up whose next level has no definition does not happen (the XP is kept).
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "maze/HubTargets.hpp"
#include "maze/character/Character.hpp"
#include "maze/character/CharacterData.hpp"
#include "maze/character/CharacterItemDefinitionCollection.hpp"
#include "ui/PlayerStatsSource.hpp"

#include <optional>
#include <string>

namespace maz {

class EventListener;
class GameObject;
class Scene;

class PlayerManager : public Component, public IMazePlayerManager, public PlayerStatsSource {
    MAZ_COMPONENT(PlayerManager, Component)
public:
    static constexpr const char* XPKey = "PlayerXP";
    static constexpr const char* LevelKey = "PlayerLevel";
    static std::string EquippedKey(ItemType slot);          // "Item_Equipped_Chest"
    static std::string CollectedKey(ItemType slot, int id); // "Item_Chest_105_IsCollected"
    static bool IsCollected(ItemType slot, int id);         // the key holds 1
    // The id saved for a slot, checked: missing or outside the item table is the starting piece.
    static int SavedEquippedId(ItemType slot);

    // Designer values.
    std::string playerLevelPopUpTemplate = "PlayerLevelPopUp";

    // The manager of the scene (tag "PlayerManager"), or nullptr.
    static PlayerManager* Find(const Scene& scene);

    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // The hero; made on the first frame (or on the first call that needs him).
    Character* playerCharacter();
    const PlayerLevelDefinition& currentLevelDefinition() const { return _currentLevelDefinition; }
    const CharacterItemDefinitionCollection& itemDefinitions() const { return _items; }

    // Writes "PlayerXP" and "PlayerLevel" and saves the store (nothing before the hero exists).
    void Save();
    // Adds XP; at the level's threshold the hero levels up (one level per call).
    void AddXP(int xp) override;
    // One level up: XP to 0 (none carried), health, attack speed and threshold of the new level,
    // the level-up popup, the hub told. False (nothing changes) without a next level definition.
    bool LevelUp();
    // A found item replaces the one worn in its slot, whatever its values, and is saved.
    void WeaponCollect(const WeaponDefinition& weapon) override;
    void ArmorCollect(const ArmorDefinition& armor) override;

    bool GetPlayerStats(PlayerStats& out) const override;
    bool GetPlayerEquipment(PlayerEquipment& out) const override;

private:
    void EnsureCharacter();
    void RegisterWithHub();
    void WriteProgressKeys() const;
    void OpenLevelUpPopup(int oldLevel, int newLevel, int oldHealth, int newHealth);

    std::optional<Character> _character;
    PlayerLevelDefinition _currentLevelDefinition;
    CharacterItemDefinitionCollection _items;
    PlayerLevelDefinitionCollection _levels;
    Ref<EventListener> _eventListener;
    Ref<GameObject> _MAZCanvas;
    bool _loggedLastLevel = false;
};

} // namespace maz
