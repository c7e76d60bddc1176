#pragma once
// What the event hub and the level host ask of the managers that other modules build (merge,
// skills, fight, dungeon, daily missions, tutorials, the hero's progression, the maze header).
// Each such manager is a Component that also derives from its interface here and registers itself
// with the hub (EventListener::Register...). A forward to a target that is not registered is skipped.
#include "ui/MazeUiTargets.hpp"

namespace maz {

class Bank;
class GameObject;
class WeaponDefinition;
class ArmorDefinition;

class IMazeSkillManager {
public:
    virtual ~IMazeSkillManager() = default;
    virtual void Init(Bank& bank) = 0;
    virtual float speedSkill() const = 0;         // added to 1 as the hero's speed factor
    virtual float collectRadiusSkill() const = 0; // added to the coin collector's base radius
    virtual float mergeLuckSkill() const = 0;     // the luck of the merge rule
    virtual void OnSkillUpgrade(int skillType) = 0;
    virtual void Open() = 0;
    virtual void Close() = 0;
};

class IMazeSkillDisplay {
public:
    virtual ~IMazeSkillDisplay() = default;
    virtual void Init(IMazeSkillManager& skillManager) = 0;
    virtual void UpdateDisplay() = 0;
};

class IMazeMergeManager {
public:
    virtual ~IMazeMergeManager() = default;
    virtual void Init(Bank& bank, IMazeSkillManager* skillManager) = 0;
    virtual void DropMergeStone(GameObject& stone) = 0;
    virtual void Destroy() = 0;
};

class IMazePlayerManager {
public:
    virtual ~IMazePlayerManager() = default;
    virtual void AddXP(int amount) = 0;
    virtual void WeaponCollect(const WeaponDefinition& weapon) = 0;
    virtual void ArmorCollect(const ArmorDefinition& armor) = 0;
};

class IMazeFightManager {
public:
    virtual ~IMazeFightManager() = default;
    virtual void StartFight(GameObject& enemy) = 0;
};

class IMazeDungeonManager {
public:
    virtual ~IMazeDungeonManager() = default;
    virtual void OpenDungeon() = 0;
    virtual void CloseDungeon() = 0;
};

class IMazeDailyMissions {
public:
    virtual ~IMazeDailyMissions() = default;
    virtual void CoinCollected() = 0;
    virtual void EnemyKilled() = 0;
    virtual void Skill() = 0;
    virtual void MergeCoins() = 0;
};

class IMazeTutorial {
public:
    virtual ~IMazeTutorial() = default;
    virtual void ReceiveSignal(int signalId) = 0;
};

} // namespace maz
