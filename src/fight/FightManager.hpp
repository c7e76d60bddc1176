#pragma once
// The timed duel between the hero and one enemy, on the boot scene's "FightManager" object (tag
// "FightManager"), registered with the event hub by the level host.
//
// Each side has an attack timer that refills over its AttackSpeed seconds. The enemy strikes by
// itself when its timer runs out; its timer runs down twice per frame (the fights are balanced on
// that). The hero strikes when the player presses the attack button, shown once the hero's timer
// has run out. A strike takes the attacker's weapon damage minus the defender's total armour (no
// health is taken when that is 0 or less). The first side at 0 loses.
//
// A maze fight (Labyrinth) starts when the hero walks into an enemy's ring; its timers start two
// seconds later. A dungeon fight starts from the dungeon map at once.
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Routine.hpp"
#include "fight/FooterToggle.hpp"
#include "maze/HubTargets.hpp"
#include "maze/character/Character.hpp"

#include <optional>
#include <string>

namespace maz {

class AudioSource;
class EnemyComponent;
class FightDisplayComponent;
class MAZManager;

enum class FightType : int { Dungeon = 0, Labyrinth = 1 };

class FightManager : public Component, public IMazeFightManager {
    MAZ_COMPONENT(FightManager, Component)
public:
    // Designer values (template names).
    std::string display = "Fight/FightDisplay";
    std::string fightWonPopUp = "Fight/FightWonPopUp";
    std::string fightLostPopUp = "Fight/FightLostPopUp";
    std::string surrenderPopUp = "Fight/SurrenderPopUp";
    std::string attackDamageValue = "Fight/FightDamage";
    std::string hitEffect = "Fight/HitEffect"; // where a weapon names no attack animation of its own
    float startDelaySeconds = 2;

    static FightManager* Find(const Scene& scene);

    void Start() override;
    void Update() override;

    // A maze fight against the enemy on this object (an EnemyComponent).
    void StartFight(GameObject& enemy) override;
    // A dungeon fight against this boss.
    void StartFightInDungeon(const BossDefinition& boss);
    void AttackEnemy();  // the hero strikes (the attack button)
    void AttackPlayer(); // the enemy strikes
    void OpenSurrenderPopUp();
    void Surrender();
    void CloseWon();
    void CloseLoss();
    void StopFight();

    // What the screen and the tests read.
    bool isFightStarted() const { return _isFightStarted; }
    bool isPlayerAttackReady() const { return _isPlayerAttackReady; }
    bool isEnemyAttackReady() const { return _isEnemyAttackReady; }
    float playerAttackTimer() const { return _playerAttackTimer; }
    float enemyAttackTimer() const { return _enemyAttackTimer; }
    FightType fightType() const { return _fightType; }
    Character* player() const;
    Character* enemy() { return _enemy ? &*_enemy : nullptr; }
    const std::optional<BossDefinition>& currentDungeonBoss() const { return _currentDungeonBoss; }
    FightDisplayComponent* fightDisplay() const;
    bool lockUI = false;

    // Damage of one strike: weapon damage minus total armour (may be 0 or negative).
    static int StrikeDamage(const Character& attacker, const Character& defender);

private:
    Routine StartMazeFight(Ref<EnemyComponent> enemy);
    void SetUpFighters(const BossDefinition& boss);
    void MakeDisplay();
    // Shows the strike's number at the side's attack location; true when the defender fell.
    bool Strike(Character& attacker, Character& defender, bool byHero);
    void Won();
    void Lost();
    void EndTimers();
    void ShowBankDisplay(bool show);
    void ShowFooter(bool show);
    GameObject* Canvas() const;
    void DestroyDisplay();

    FightType _fightType = FightType::Labyrinth;
    std::optional<Character> _enemy;
    std::optional<BossDefinition> _currentDungeonBoss;
    Ref<EnemyComponent> _enemyComponent;
    Ref<MAZManager> _MAZManager;
    Ref<FightDisplayComponent> _fightDisplay;
    Ref<GameObject> _bankDisplay;
    bool _bankHidden = false;
    FooterToggle _footer;
    Ref<AudioSource> _hitSound, _wonSound, _lostSound;
    bool _isFightStarted = false;
    bool _isPlayerAttackReady = false;
    bool _isEnemyAttackReady = false;
    float _playerAttackTimer = 0;
    float _enemyAttackTimer = 0;
};

} // namespace maz
