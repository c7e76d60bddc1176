#pragma once
// An enemy standing in a maze level, described by its definition. Walking into its attack circle
// starts a fight (EnemyAttackCircleComponent); winning it makes the enemy die. Both are announced
// class-wide (HubNotifications::EnemyStartFight and EnemyDeath), which the event hub forwards to
// the fight manager and the daily missions. An enemy comes back when its level is loaded again.
#include "engine/core/Component.hpp"
#include "maze/character/CharacterDefinitions.hpp"

namespace maz {

class EnemyComponent : public Component {
    MAZ_COMPONENT(EnemyComponent, Component)
public:
    BossDefinition bossDefinition;

    // Announces a fight against this enemy (once until the fight is over).
    void StartFight();
    // The fight was won: announces the death and removes the enemy.
    void Die();
    // The fight ended without the enemy's death: it may be fought again.
    void FightOver() { _fighting = false; }
    bool isFighting() const { return _fighting; }

private:
    bool _fighting = false;
    bool _dead = false;
};

// The ring around an enemy: a hero walking into it starts the fight.
class EnemyAttackCircleComponent : public Component {
    MAZ_COMPONENT(EnemyAttackCircleComponent, Component)
public:
    Ref<EnemyComponent> enemy;
    int segments = 50;
    float xradius = 5;
    float yradius = 5;

    void Start() override;
    void OnTriggerEnter(GameObject& other) override;
};

} // namespace maz
