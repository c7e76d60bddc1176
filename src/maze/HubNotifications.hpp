#pragma once
// The class-wide notifications of classes that other modules write (timed runs, tutorials, weapon
// and armour pick-ups, enemies, the skill manager and display, merge stones and the merge manager).
// They live here so the event hub can listen before those classes exist; each class raises its own,
// e.g. WeaponComponent: HubNotifications::WeaponCollect().Raise(definition).
#include "maze/ClassEvent.hpp"

namespace maz {

class GameObject;
class WeaponDefinition;
class ArmorDefinition;

namespace HubNotifications {
ClassEvent<>& SpeedRunExit();                         // LevelSpeedRunComponent.OnExitTrigger
ClassEvent<const WeaponDefinition&>& WeaponCollect(); // WeaponComponent.OnCollect
ClassEvent<const ArmorDefinition&>& ArmorCollect();   // ArmorComponent.OnCollect
ClassEvent<GameObject&>& EnemyStartFight();           // EnemyComponent.OnStartFight (the enemy)
ClassEvent<>& EnemyDeath();                           // EnemyComponent.OnDeath
ClassEvent<int>& TutorialEnter();                     // TutorialEventComponent.OnEnter (signal id)
ClassEvent<>& SkillDisplayUpdate();                   // SkillManager.OnSkillDisplayUpdate
ClassEvent<>& SkillUpgradeEvent();                    // SkillManager.OnSkillUpgradeEvent
ClassEvent<int>& SkillUpgrade();                      // SkillDisplayComponent.OnSkillUpgrade (SkillType)
ClassEvent<GameObject&>& MergeStoneDrop();            // MergeStoneComponent.OnDrop (the stone)
ClassEvent<>& Merge();                                // MergeManager.OnMerge
} // namespace HubNotifications

} // namespace maz
