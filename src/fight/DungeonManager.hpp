#pragma once
// The dungeon: a ladder of ten bosses per dungeon level, beaten in order. A level opens when the
// hero's level reaches its minimum and is finished once all its bosses are beaten. The manager sits
// on the boot scene's "DungeonManager" object (tag "DungeonManager"); the level host opens and
// closes it with the footer's Dungeon tab. Beaten bosses are kept in the preference store by
// SOStorageComponent ("Bosses_<ID>_IsDefeated", "DungeonLevels_<ID>_IsFinished", ...).
//
// The map is a panel over the maze canvas between the header and the footer: one row per dungeon
// level with its minimum level ("Level " + minimum), the bosses beaten and its locked, open or
// finished picture. Tapping an open level shows the start popup of its next boss.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "fight/FightDungeon.hpp"
#include "fight/FooterToggle.hpp"
#include "maze/HubTargets.hpp"
#include "maze/character/CharacterDefinitions.hpp"

#include <string>
#include <vector>

namespace maz {

class GameObject;
class Scene;

struct DungeonLevelDefinition {
    int ID = 0;
    std::string name;
    std::vector<BossDefinition> bosses; // the ladder, in fight order
    bool isFinished = false;
    bool isUnlocked = false;
    int currentBoss = 0; // bosses beaten = the index of the next one
    int minPlayerLevel = 1;

    // The next boss, or nullptr when the ladder is done (also for a ladder shorter than ten).
    const BossDefinition* NextBoss() const;
};

// Reads "MAZ/Sections/Fightsystem/DungeonLevels/DungeonLevel_" + 1, 2, ... up to the first
// missing file; each names its bosses by id. A bad file or an unknown boss: one log line, skipped.
std::vector<DungeonLevelDefinition> LoadDungeonLevels();

// Keeps the designer data's flags in the preference store: loads on creation, saves at pause and
// quit, and on SaveNow (a beaten boss is on disk at once).
class SOStorageComponent : public Component {
    MAZ_COMPONENT(SOStorageComponent, Component)
public:
    static std::string BossKey(int id) { return "Bosses_" + std::to_string(id) + "_IsDefeated"; }
    static std::string EnemyKey(int id) { return "Enemies_" + std::to_string(id) + "_IsDefeated"; }
    static std::string FinishedKey(int id) { return "DungeonLevels_" + std::to_string(id) + "_IsFinished"; }
    static std::string UnlockedKey(int id) { return "DungeonLevels_" + std::to_string(id) + "_IsUnlocked"; }

    // Reads every flag of the levels' bosses and of the levels (a missing key is false).
    static void Load(std::vector<DungeonLevelDefinition>& levels);
    // Writes them all and asks for one save of the store.
    static void Save(const std::vector<DungeonLevelDefinition>& levels);
};

class DungeonManager : public Component, public IMazeDungeonManager, public IFightDungeon {
    MAZ_COMPONENT(DungeonManager, Component)
public:
    std::string DungeonDisplayTemplate = "Fight/DungeonDisplay";
    std::string dungeonStartPopUpTemplate = "Fight/DungeonStartPopUp";
    std::vector<DungeonLevelDefinition> dungeonLevels;

    static DungeonManager* Find(const Scene& scene);

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void OpenDungeon() override;
    void CloseDungeon() override;
    // Unlocks by hero level and counts the beaten bosses of every level.
    void UpdateDungeonLevelDefinitions();
    // The start popup of the level's next boss (nothing when one is open or the level is closed).
    void OpenLevel(int index);
    void CloseStartPopUp();
    void StartFight(const BossDefinition& boss);
    void BossDefeated(const BossDefinition& boss) override;
    void UpdateDungeon();

    bool isOpen() const { return static_cast<bool>(_dungeonDisplay); }
    GameObject* display() const { return _dungeonDisplay.Get(); }

private:
    int HeroLevel() const;
    void RefreshDisplay();
    Ref<GameObject> _dungeonDisplay;
    Ref<GameObject> _startPopUp;
    FooterToggle _footer;
};

} // namespace maz
