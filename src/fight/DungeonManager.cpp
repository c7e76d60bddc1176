/*
 * Keeps the dungeon's progress and drives its map and start popup. Levels are read from numbered
 * files, their flags are filled in from the preference store, and the unlock, finish and next-boss
 * values are then worked out again from the hero's level and the beaten bosses. A tap on a row
 * leads through OpenLevel to the popup and from there to StartFight, which hands the boss to the
 * FightManager. BossDefeated closes the circle by marking the boss, recounting, redrawing and
 * saving.
 */
#include "fight/DungeonManager.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/resources/Resources.hpp"
#include "fight/DungeonDisplayComponent.hpp"
#include "fight/FightManager.hpp"
#include "fight/PlayerManager.hpp"
#include "framework/utilities/DataReader.hpp"
#include "framework/utilities/Tags.hpp"
#include "maze/character/CharacterData.hpp"

#include <filesystem>

namespace maz {

namespace {
constexpr const char* kLevelPath = "MAZ/Sections/Fightsystem/DungeonLevels/DungeonLevel_";

} // namespace

// With ten bosses, currentBoss 0 to 9 gives a boss and 10 gives nullptr. The pointer leads into
// the bosses vector, so it is valid only while that vector is unchanged.
const BossDefinition* DungeonLevelDefinition::NextBoss() const {
    if (currentBoss < 0 || currentBoss >= static_cast<int>(bosses.size())) return nullptr;
    return &bosses[static_cast<size_t>(currentBoss)];
}

std::vector<DungeonLevelDefinition> LoadDungeonLevels() {
    std::vector<DungeonLevelDefinition> out;
    const BossDefinitionCollection bosses = BossDefinitionCollection::Bosses();
    // Numbering starts at 1 and must have no gaps, since the first missing file ends the loop; 99
    // is the highest number tried.
    for (int n = 1; n < 100; ++n) {
        const std::string file = Resources::FullPath(kLevelPath + std::to_string(n), ".json");
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) break;
        DataReader r(file);
        DungeonLevelDefinition level;
        level.ID = r.Int("ID");
        level.name = r.String("name", "");
        level.minPlayerLevel = r.Int("minPlayerLevel", 1);
        std::vector<int> ids;
        // Ids are only collected here and are turned into bosses after Finish has accepted the
        // file.
        r.List("bosses", [&](int) { ids.push_back(r.Int("ID")); });
        // A rejected file is skipped without ending the search, so later levels move up one place
        // in the list.
        if (!r.Finish()) continue;
        for (int id : ids) {
            if (auto b = bosses.Get(id))
                level.bosses.push_back(*b);
            else
                Log::Error(file + ": bosses: no boss " + std::to_string(id) + "; left out of the ladder");
        }
        out.push_back(std::move(level));
    }
    return out;
}

// A flag with no stored key becomes false, even if it was set in the list before.
void SOStorageComponent::Load(std::vector<DungeonLevelDefinition>& levels) {
    PreferenceStore& prefs = PreferenceStore::Global();
    for (auto& level : levels) {
        for (auto& boss : level.bosses)
            boss.isDefeated = prefs.GetInt(BossKey(boss.ID), 0) != 0;
        level.isFinished = prefs.GetInt(FinishedKey(level.ID), 0) != 0;
        level.isUnlocked = prefs.GetInt(UnlockedKey(level.ID), 0) != 0;
    }
}

void SOStorageComponent::Save(const std::vector<DungeonLevelDefinition>& levels) {
    PreferenceStore& prefs = PreferenceStore::Global();
    for (const auto& level : levels)
        for (const auto& boss : level.bosses)
            prefs.SetInt(BossKey(boss.ID), boss.isDefeated ? 1 : 0);
    for (const auto& level : levels) {
        prefs.SetInt(FinishedKey(level.ID), level.isFinished ? 1 : 0);
        prefs.SetInt(UnlockedKey(level.ID), level.isUnlocked ? 1 : 0);
    }
    // Requested once, after all flags are set, so the save covers the complete state.
    prefs.RequestSave();
}

DungeonManager* DungeonManager::Find(const Scene& scene) {
    GameObject* g = scene.FindWithTag(Tags::DungeonManager);
    return g ? g->GetComponent<DungeonManager>() : nullptr;
}

void DungeonManager::Awake() {
    // A list that is already filled is kept and only gets its flags from the store.
    if (dungeonLevels.empty()) dungeonLevels = LoadDungeonLevels();
    SOStorageComponent::Load(dungeonLevels);
}

void DungeonManager::Start() {
    UpdateDungeonLevelDefinitions();
}

void DungeonManager::OnApplicationPause(bool paused) {
    if (paused) SOStorageComponent::Save(dungeonLevels);
}

void DungeonManager::OnApplicationQuit() {
    SOStorageComponent::Save(dungeonLevels);
}

int DungeonManager::HeroLevel() const {
    PlayerManager* pm = PlayerManager::Find(scene());
    Character* hero = pm ? pm->playerCharacter() : nullptr;
    // Without a player manager or hero the level counts as 1, so only levels with a minimum of 1
    // or less unlock.
    return hero ? hero->Level : 1;
}

void DungeonManager::UpdateDungeonLevelDefinitions() {
    const int heroLevel = HeroLevel();
    for (auto& level : dungeonLevels) {
        // Worked out afresh on each call, so the stored unlock flag does not outlast this
        // comparison.
        level.isUnlocked = heroLevel >= level.minPlayerLevel;
        // The index of the next boss is the number beaten, which relies on bosses being beaten in
        // ladder order: with the first three of ten beaten, currentBoss is 3, the fourth boss.
        int beaten = 0;
        for (const auto& b : level.bosses)
            if (b.isDefeated) ++beaten;
        // A ladder is done when every boss of it is beaten (ten in a full one; fewer never reads
        // past its list).
        if (!level.bosses.empty() && beaten >= static_cast<int>(level.bosses.size()))
            level.isFinished = true;
        else
            level.currentBoss = beaten;
        // isFinished is never cleared here, so a level loaded as finished stays so even if its
        // boss flags say otherwise; its index is put past the end, which makes NextBoss return
        // nullptr.
        if (level.isFinished) level.currentBoss = static_cast<int>(level.bosses.size());
    }
}

void DungeonManager::OpenDungeon() {
    UpdateDungeonLevelDefinitions();
    // A map that is already open is kept, so there is never a second one over it.
    if (_dungeonDisplay) return;
    GameObject* canvas = scene().FindWithTag(Tags::MAZCanvas);
    if (!Scene::HasTemplate(DungeonDisplayTemplate)) {
        Log::Error("DungeonManager: no dungeon map template \"" + DungeonDisplayTemplate + "\"");
        return;
    }
    _dungeonDisplay = scene().Instantiate(DungeonDisplayTemplate, canvas);
    RefreshDisplay();
}

void DungeonManager::CloseDungeon() {
    // The popup is a separate object under the canvas, not part of the map, so it has to be closed
    // on its own.
    CloseStartPopUp();
    if (GameObject* d = _dungeonDisplay.Get()) scene().Destroy(d);
    _dungeonDisplay.Reset();
    if (FightManager* fm = FightManager::Find(scene())) fm->StopFight();
}

void DungeonManager::OpenLevel(int index) {
    // An open popup blocks another, which also keeps the footer from being hidden twice for one
    // Restore.
    if (_startPopUp || index < 0 || index >= static_cast<int>(dungeonLevels.size())) return;
    const DungeonLevelDefinition& level = dungeonLevels[static_cast<size_t>(index)];
    const BossDefinition* boss = level.NextBoss();
    if (!level.isUnlocked || level.isFinished || !boss) return;
    // Checked before the footer is hidden, so a missing template leaves the footer as it was.
    if (!Scene::HasTemplate(dungeonStartPopUpTemplate)) return;
    _footer.Hide(scene());
    _startPopUp = scene().Instantiate(dungeonStartPopUpTemplate, scene().FindWithTag(Tags::MAZCanvas));
    if (GameObject* p = _startPopUp.Get())
        if (auto* popup = p->GetComponent<DungeonStartPopUpComponent>()) popup->Init(*boss);
}

void DungeonManager::CloseStartPopUp() {
    // The footer is restored only when a popup was really there, so calls without one, as from
    // CloseDungeon, leave it alone.
    if (GameObject* p = _startPopUp.Get()) {
        scene().Destroy(p);
        _footer.Restore();
    }
    _startPopUp.Reset();
}

void DungeonManager::StartFight(const BossDefinition& boss) {
    CloseStartPopUp();
    if (FightManager* fm = FightManager::Find(scene())) fm->StartFightInDungeon(boss);
}

void DungeonManager::BossDefeated(const BossDefinition& boss) {
    // The boss is matched by ID in all levels, so one that stands in several ladders counts as
    // beaten in each.
    for (auto& level : dungeonLevels)
        for (auto& b : level.bosses)
            if (b.ID == boss.ID) b.isDefeated = true;
    // Recounting comes before the save, so a level finished by this very boss is stored as
    // finished too.
    UpdateDungeon();
    SOStorageComponent::Save(dungeonLevels); // a beaten boss is on disk at once
}

void DungeonManager::UpdateDungeon() {
    UpdateDungeonLevelDefinitions();
    RefreshDisplay();
}

void DungeonManager::RefreshDisplay() {
    if (GameObject* d = _dungeonDisplay.Get())
        if (auto* display = d->GetComponent<DungeonDisplayComponent>()) display->UpdateDisplay(dungeonLevels);
}

} // namespace maz
