#pragma once
// The skill menu: four skill bars, the hero's level, XP, health, damage and armour, and the four
// equipped items (tiles that fill themselves). Made by the level host under the maze canvas each
// time the player opens the Skills tab, destroyed when the player leaves it.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "maze/HubTargets.hpp"
#include "skills/SkillType.hpp"

namespace maz {

class GameObject;
class Text;

class SkillDisplayComponent : public Component, public IMazeSkillDisplay {
    MAZ_COMPONENT(SkillDisplayComponent, Component)
public:
    // Objects carrying one SkillBarComponent each.
    Ref<GameObject> speedDisplay, collectRadiusDisplay, dropMultiDisplay, mergeLuckDisplay;
    // Objects carrying one SkillItemDisplayComponent each.
    Ref<GameObject> skillItemDisplay_Weapon, skillItemDisplay_Chest, skillItemDisplay_Gloves,
        skillItemDisplay_Helmet;
    Ref<Text> playerLevel, XP, MaxXP, health, damage, armor;
    Ref<GameObject> XPBar; // scaled to show the XP gathered in the level

    // The XP bar's local scale for a fraction f of the level's XP: (f x 0.83, 1.4, 1).
    static constexpr float kXPBarWidth = 0.83f;
    static constexpr float kXPBarHeight = 1.4f;

    void Init(IMazeSkillManager& skillManager) override;
    void UpdateDisplay() override;
    void OnUpgrade(SkillType type);
    void Destroy();

    void Awake() override;

private:
    void WritePlayer();
    void ScaleXPBar();
    Ref<GameObject> _playerManager;
};

} // namespace maz
