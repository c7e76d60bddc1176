#pragma once
// The fight screen, made from its template for each fight and destroyed after it: the hero's panel
// and the enemy's, the attack button (shown only while the hero may strike) and the surrender
// button. FighterScreenComponent is one fighter's panel: portrait, the four items with their
// numbers, level, health and timer bars. FightDamageComponent is a floating damage number.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

#include <string>

namespace maz {

class Character;
class FightManager;
class GameObject;
class Image;
class Text;

class FighterScreenComponent : public Component {
    MAZ_COMPONENT(FighterScreenComponent, Component)
public:
    Ref<Image> charIcon, weaponIcon, helmetIcon, chestIcon, glovesIcon;
    Ref<Text> weaponText, chestText, helmetText, glovesText, damageText, armorText, levelText,
        currentHealthText, maxHealthText, attackTimerValueText, nameText;
    Ref<Image> healthBar, attackTimerBar;
    Ref<GameObject> healthBarEnd, attackTimerBarEnd;

    void Init(const Character& c, const std::string& name);
    void AttackTimerUpdate(float timeLeft);
    void AttackUpdate();
    bool initialized() const { return _character != nullptr; }

private:
    const Character* _character = nullptr; // owned by the fight (the hero's by the player manager)
};

class FightDisplayComponent : public Component {
    MAZ_COMPONENT(FightDisplayComponent, Component)
public:
    Ref<FighterScreenComponent> playerScreen, enemyScreen;
    Ref<GameObject> playerAttackAnimationLocation, enemyAttackAnimationLocation;
    Ref<GameObject> AttackButton;
    Ref<FightManager> _fightManager;

    void Awake() override;
    void Start() override;
    void AttackEnemy();
    void OpenSurrenderPopUp();
    void ShowAttackButton(bool show);
};

// The burst where a strike lands: it grows and fades, then removes itself.
class FightHitEffectComponent : public Component {
    MAZ_COMPONENT(FightHitEffectComponent, Component)
public:
    Ref<Image> burst;
    void Start() override;
};

class FightDamageComponent : public Component {
    MAZ_COMPONENT(FightDamageComponent, Component)
public:
    Ref<Text> amount;
    void Init(int value);
};

} // namespace maz
