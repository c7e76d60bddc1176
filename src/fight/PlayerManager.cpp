/*
 * Keeps the one hero Character and ties it to the preference store. EnsureCharacter builds it on
 * first need from the saved level, XP and equipped ids, so callers do not depend on Start having
 * run. XP and found items change the hero in memory first and then the store's keys. Level-ups are
 * also announced by a popup and through the event hub, which Update keeps looking for until it is
 * found.
 */
#include "fight/PlayerManager.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Prefs.hpp"
#include "fight/PlayerLevelPopUpComponent.hpp"
#include "framework/utilities/Tags.hpp"
#include "maze/EventListener.hpp"
#include "maze/character/ItemKeys.hpp"

#include <algorithm>

namespace maz {

namespace {

// What the hero plays with when not even level 1 has a definition.
PlayerLevelDefinition BuiltInLevel(int level) {
    // Health, attack speed and the XP threshold keep the defaults of PlayerLevelDefinition.
    PlayerLevelDefinition d;
    d.level = level;
    return d;
}

} // namespace

std::string PlayerManager::EquippedKey(ItemType slot) {
    return ItemKeys::Equipped(slot);
}

std::string PlayerManager::CollectedKey(ItemType slot, int id) {
    return ItemKeys::Collected(slot, id);
}

bool PlayerManager::IsCollected(ItemType slot, int id) {
    return ItemKeys::IsCollected(slot, id);
}

int PlayerManager::SavedEquippedId(ItemType slot) {
    return ItemKeys::SavedEquipped(slot);
}

PlayerManager* PlayerManager::Find(const Scene& scene) {
    GameObject* g = scene.FindWithTag(Tags::PlayerManager);
    return g ? g->GetComponent<PlayerManager>() : nullptr;
}

void PlayerManager::Start() {
    _MAZCanvas = scene().FindWithTag(Tags::MAZCanvas);
    RegisterWithHub();
    EnsureCharacter();
}

void PlayerManager::Update() {
    // The hub may come after the manager's first frame (a host created later).
    if (!_eventListener) RegisterWithHub();
}

void PlayerManager::RegisterWithHub() {
    GameObject* hub = scene().FindWithTag(Tags::EventListener);
    EventListener* listener = hub ? hub->GetComponent<EventListener>() : nullptr;
    if (!listener) return;
    _eventListener = listener;
    listener->RegisterPlayerManager(this);
}

void PlayerManager::EnsureCharacter() {
    if (_character) return;
    const PreferenceStore& prefs = PreferenceStore::Global();
    int xp = std::max(0, prefs.GetInt(XPKey, 0));
    int level = std::max(1, prefs.GetInt(LevelKey, 1)); // missing or 0 counts as 1

    std::optional<PlayerLevelDefinition> definition = _levels.Get(level);
    if (!definition) {
        // A saved level without a definition drops to the highest defined one: saved 12 with 10 as
        // the highest gives a level 10 hero, with the saved XP kept. With no definitions at all,
        // the saved level number stays and the built-in values are used.
        const int highest = _levels.HighestDefinedLevel();
        if (highest == 0) {
            Log::Error("PlayerManager: no definition of player level 1; using a built-in level");
            definition = BuiltInLevel(level);
        } else {
            Log::Error("PlayerManager: saved level " + std::to_string(level) +
                       " has no definition; the hero is level " + std::to_string(highest));
            level = highest;
            definition = _levels.Get(level);
        }
    }
    _currentLevelDefinition = *definition;

    _character.emplace(_items.GetWeapon(SavedEquippedId(ItemType::Weapon)),
                       _items.GetChest(SavedEquippedId(ItemType::Chest)),
                       _items.GetGloves(SavedEquippedId(ItemType::Gloves)),
                       _items.GetHelmet(SavedEquippedId(ItemType::Helmet)), _currentLevelDefinition.health,
                       level, xp, _currentLevelDefinition.nextLevelXP, _currentLevelDefinition.attackSpeed);
}

// Never null. The character is created once and then changed in place, so the pointer stays good
// between calls.
Character* PlayerManager::playerCharacter() {
    EnsureCharacter();
    return &*_character;
}

void PlayerManager::WriteProgressKeys() const {
    if (!_character) return;
    PreferenceStore& prefs = PreferenceStore::Global();
    prefs.SetInt(XPKey, _character->XP);
    prefs.SetInt(LevelKey, _character->Level);
}

void PlayerManager::Save() {
    if (!_character) return;
    WriteProgressKeys();
    PreferenceStore::Global().RequestSave(); // written once at the end of the frame
}

// The app writes the store once after every pause and quit notice; the manager puts its keys in.
void PlayerManager::OnApplicationPause(bool) {
    WriteProgressKeys();
}

void PlayerManager::OnApplicationQuit() {
    WriteProgressKeys();
}

// One call raises the hero by one level at most. With 90 XP and a threshold of 100, adding 60
// gives 150, so LevelUp runs, sets XP to 0 and drops the extra 50.
void PlayerManager::AddXP(int xp) {
    EnsureCharacter();
    _character->XP += xp;
    WriteProgressKeys(); // in the store at once; written to disk at the next safe point
    if (_character->XP >= _currentLevelDefinition.nextLevelXP) LevelUp();
}

bool PlayerManager::LevelUp() {
    EnsureCharacter();
    Character& hero = *_character;
    std::optional<PlayerLevelDefinition> next = _levels.Get(hero.Level + 1);
    // At the last defined level the hero stays as he is and XP keeps growing past the threshold.
    // Each later AddXP then comes through here again, hence the flag that limits the message to
    // one.
    if (!next) {
        if (!_loggedLastLevel)
            Log::Info("PlayerManager: level " + std::to_string(hero.Level + 1) +
                      " has no definition; the hero stays at level " + std::to_string(hero.Level));
        _loggedLastLevel = true;
        return false;
    }
    const int oldLevel = hero.Level;
    const int oldHealth = hero.MaxHealth;
    hero.Level += 1;
    hero.XP = 0; // what went past the threshold is not carried over
    // Has to change together with the hero's own fields: AddXP tests against this definition,
    // while the stats read XP_NextLevel from the hero. CurrentHealth is not touched by a level-up.
    _currentLevelDefinition = *next;
    hero.MaxHealth = next->health;
    hero.AttackSpeed = next->attackSpeed;
    hero.XP_NextLevel = next->nextLevelXP;
    // Saved before the popup and the hub are told, so that whatever reacts to them finds the new
    // level in the store.
    Save();
    OpenLevelUpPopup(oldLevel, hero.Level, oldHealth, hero.MaxHealth);
    if (EventListener* hub = _eventListener.Get()) hub->PlayerLevelUp();
    return true;
}

void PlayerManager::OpenLevelUpPopup(int oldLevel, int newLevel, int oldHealth, int newHealth) {
    if (!_MAZCanvas) _MAZCanvas = scene().FindWithTag(Tags::MAZCanvas);
    if (!Scene::HasTemplate(playerLevelPopUpTemplate)) return;
    GameObject* popup = scene().Instantiate(playerLevelPopUpTemplate, _MAZCanvas.Get());
    if (auto* c = popup ? popup->GetComponent<PlayerLevelPopUpComponent>() : nullptr)
        c->Init(oldLevel, newLevel, oldHealth, newHealth);
}

// The new weapon replaces the worn one without a comparison. Two keys are written: one marks this
// id as collected, the other makes it the weapon that EnsureCharacter loads next time.
void PlayerManager::WeaponCollect(const WeaponDefinition& weapon) {
    EnsureCharacter();
    _character->Weapon = weapon;
    PreferenceStore& prefs = PreferenceStore::Global();
    prefs.SetInt(CollectedKey(weapon.weaponType, weapon.ID), 1);
    prefs.SetInt(EquippedKey(weapon.weaponType), weapon.ID);
    Save();
}

void PlayerManager::ArmorCollect(const ArmorDefinition& armor) {
    EnsureCharacter();
    ArmorDefinition* slot = _character->ArmorSlot(armor.armorType);
    // A type without a slot leaves before any key is written, so it is not marked as collected
    // either.
    if (!slot) return;
    *slot = armor;
    // Strikes and stats read the stored TotalArmor, which would still count the old piece without
    // this call.
    _character->RecomputeArmor();
    PreferenceStore& prefs = PreferenceStore::Global();
    prefs.SetInt(CollectedKey(armor.armorType, armor.ID), 1);
    prefs.SetInt(EquippedKey(armor.armorType), armor.ID);
    Save();
}

// Being const, this cannot build the hero: before EnsureCharacter has run it returns false and
// leaves out untouched. GetPlayerEquipment follows the same rule.
bool PlayerManager::GetPlayerStats(PlayerStats& out) const {
    if (!_character) return false;
    const Character& c = *_character;
    out.xp = c.XP;
    out.xpNextLevel = c.XP_NextLevel;
    out.maxHealth = c.MaxHealth;
    out.currentHealth = c.CurrentHealth;
    out.level = c.Level;
    out.damage = c.Weapon.damage;
    out.totalArmor = c.TotalArmor;
    out.attackSpeed = c.AttackSpeed;
    return true;
}

bool PlayerManager::GetPlayerEquipment(PlayerEquipment& out) const {
    if (!_character) return false;
    const Character& c = *_character;
    out.weapon = {c.Weapon.ID, c.Weapon.itemName, c.Weapon.menuIcon, c.Weapon.damage};
    auto piece = [](const ArmorDefinition& a) { return EquippedItem{a.ID, a.itemName, a.menuIcon, a.armor}; };
    out.helmet = piece(c.HelmetArmor);
    out.chest = piece(c.ChestArmor);
    out.gloves = piece(c.GlovesArmor);
    return true;
}

} // namespace maz
