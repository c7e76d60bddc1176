/*
 * Runs one duel at a time, from building the fight screen to settling the outcome. A maze or
 * dungeon start builds the screen, sets up both fighters and raises _isFightStarted; from then on
 * Update counts the timers down and every hit goes through Strike. A felling hit leads to Won or
 * Lost, which stop the timers but leave the screen up until a popup calls CloseWon or CloseLoss.
 * lockUI marks a fight as decided, so that a late surrender does nothing.
 */
#include "fight/FightManager.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Scene.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Random.hpp"
#include "engine/ui/RectTransform.hpp"
#include "fight/FightDisplayComponent.hpp"
#include "fight/FightDungeon.hpp"
#include "fight/FightPopUps.hpp"
#include "fight/PlayerManager.hpp"
#include "framework/utilities/Tags.hpp"
#include "maze/MAZManager.hpp"
#include "maze/pieces/EnemyComponent.hpp"
#include "ui/MazeUiTargets.hpp"

namespace maz {

FightManager* FightManager::Find(const Scene& scene) {
    GameObject* g = scene.FindWithTag(Tags::FightManager);
    return g ? g->GetComponent<FightManager>() : nullptr;
}

void FightManager::Start() {
    lockUI = false;
    _hitSound = gameObject().AddComponent<AudioSource>(AudioClip::Load("fight_hit"));
    _wonSound = gameObject().AddComponent<AudioSource>(AudioClip::Load("fight_won"));
    _lostSound = gameObject().AddComponent<AudioSource>(AudioClip::Load("fight_lost"));
    _bankDisplay = scene().FindWithTag(Tags::BankDisplay);
}

Character* FightManager::player() const {
    PlayerManager* pm = PlayerManager::Find(scene());
    return pm ? pm->playerCharacter() : nullptr;
}

FightDisplayComponent* FightManager::fightDisplay() const {
    return _fightDisplay.Get();
}

// TotalArmor is a stored sum, so a changed piece counts only after Character::RecomputeArmor.
// Weapon damage 12 against armour 5 gives 7; 3 against 5 gives -2.
int FightManager::StrikeDamage(const Character& attacker, const Character& defender) {
    return attacker.Weapon.damage - defender.TotalArmor;
}

GameObject* FightManager::Canvas() const {
    return scene().FindWithTag(Tags::MAZCanvas);
}

void FightManager::StartFight(GameObject& enemyObject) {
    auto* enemyComponent = enemyObject.GetComponent<EnemyComponent>();
    if (!enemyComponent) {
        Log::Error("FightManager: a fight was asked for \"" + enemyObject.name() + "\", which is no enemy");
        return;
    }
    // The screen is tested rather than _isFightStarted, because that flag is false during the
    // start delay and while a result popup waits to be closed.
    if (_fightDisplay) {
        enemyComponent->FightOver(); // one fight at a time
        return;
    }
    StartRoutine(StartMazeFight(enemyComponent));
}

Routine FightManager::StartMazeFight(Ref<EnemyComponent> enemyRef) {
    // Paired with the EndFight call in CloseWon or CloseLoss; StopFight by itself does not make
    // that second call.
    if (MAZManager* m = MAZManager::Find(scene())) {
        _MAZManager = m;
        m->StartFight();
    }
    lockUI = false;
    _fightType = FightType::Labyrinth;
    _enemyComponent = enemyRef;
    _currentDungeonBoss.reset();
    _isFightStarted = false;
    MakeDisplay();
    _isPlayerAttackReady = _isEnemyAttackReady = false;
    if (EnemyComponent* e = enemyRef.Get()) SetUpFighters(e->bossDefinition);
    co_await Seconds(startDelaySeconds);
    // Surrendering during the delay destroys the screen and sets lockUI. Without this test the
    // timers would start for a fight that is already closed.
    if (!_fightDisplay || lockUI) co_return; // stopped during the wait
    _isFightStarted = true;
}

void FightManager::StartFightInDungeon(const BossDefinition& boss) {
    if (_fightDisplay) return;
    lockUI = false;
    _bankDisplay = scene().FindWithTag(Tags::BankDisplay);
    ShowBankDisplay(false);
    ShowFooter(false);
    _fightType = FightType::Dungeon;
    _isFightStarted = false;
    // Held as a copy: CloseWon sets its flags on this one, not on the caller's object.
    _currentDungeonBoss = boss;
    _enemyComponent.Reset();
    MakeDisplay();
    _isPlayerAttackReady = _isEnemyAttackReady = false;
    SetUpFighters(boss);
    _isFightStarted = true;
}

void FightManager::MakeDisplay() {
    // The screen is an overlay on the maze canvas, so it reads the same on every phone whatever
    // the camera's zoom.
    GameObject* screen = Scene::HasTemplate(display) ? scene().Instantiate(display, Canvas()) : nullptr;
    if (!screen) {
        Log::Error("FightManager: no fight screen template \"" + display + "\"");
        return;
    }
    if (auto* d = screen->GetComponent<FightDisplayComponent>()) {
        d->_fightManager = this;
        _fightDisplay = d;
    }
}

// Needs MakeDisplay to have run, since the panels are reached through _fightDisplay. The enemy is
// built afresh from the boss, while the hero comes in with whatever health is left.
void FightManager::SetUpFighters(const BossDefinition& boss) {
    Character* hero = player();
    _enemy.emplace(boss);
    FightDisplayComponent* d = _fightDisplay.Get();
    if (hero) {
        _playerAttackTimer = hero->AttackSpeed;
        if (d)
            if (FighterScreenComponent* p = d->playerScreen.Get()) p->Init(*hero, "Hero");
    }
    _enemyAttackTimer = _enemy->AttackSpeed;
    if (d)
        if (FighterScreenComponent* e = d->enemyScreen.Get()) e->Init(*_enemy, boss.bossName);
}

void FightManager::Update() {
    if (!_isFightStarted || !_enemy) return;
    const float dt = scene().time().deltaTime;
    FightDisplayComponent* d = _fightDisplay.Get();
    if (_playerAttackTimer > 0) {
        _playerAttackTimer -= dt;
        if (d)
            if (FighterScreenComponent* p = d->playerScreen.Get()) p->AttackTimerUpdate(_playerAttackTimer);
    } else if (!_isPlayerAttackReady) {
        // The flag makes this branch run once per refill; it stays set while the player waits and
        // is cleared by AttackEnemy.
        _isPlayerAttackReady = true;
        if (d) {
            d->ShowAttackButton(true);
            if (FighterScreenComponent* p = d->playerScreen.Get()) p->AttackTimerUpdate(0);
        }
    }
    // With AttackSpeed 2 and frames of 0.25 s the enemy's timer reads 1.5, 1.0, 0.5 and 0 after
    // four frames, and the first subtraction of the fifth makes it -0.25, which triggers the
    // strike. The hero's timer needs eight such frames to reach 0, and the button appears in the
    // ninth.
    _enemyAttackTimer -= dt;
    if (_enemyAttackTimer > 0) {
        _enemyAttackTimer -= dt; // the enemy's timer runs down twice per frame
        if (d)
            if (FighterScreenComponent* e = d->enemyScreen.Get()) e->AttackTimerUpdate(_enemyAttackTimer);
    } else if (!_isEnemyAttackReady) {
        _isEnemyAttackReady = true;
        AttackPlayer();
    }
}

// Shows the hit first, then books it on the defender; the caller resets its own timer before it
// acts on the result. The number and the sound come even when damage is 0 or less, which leaves
// health and panel alone. Damage 7 against health 5 gives -2, which is stored as 0, and the result
// is true.
bool FightManager::Strike(Character& attacker, Character& defender, bool byHero) {
    const int damage = StrikeDamage(attacker, defender);
    FightDisplayComponent* d = _fightDisplay.Get();
    if (d && Scene::HasTemplate(attackDamageValue)) {
        GameObject* at = (byHero ? d->playerAttackAnimationLocation : d->enemyAttackAnimationLocation).Get();
        if (at) {
            const std::string& effect = Scene::HasTemplate(attacker.Weapon.attackAnimation)
                                            ? attacker.Weapon.attackAnimation
                                            : hitEffect;
            if (Scene::HasTemplate(effect)) scene().Instantiate(effect, at);
            if (GameObject* number = scene().Instantiate(attackDamageValue, at)) {
                if (auto* rect = number->GetComponent<RectTransform>())
                    rect->SetAnchoredPosition({Random::Range(-60.0f, 60.0f), Random::Range(-36.0f, 36.0f)});
                if (auto* dmg = number->GetComponent<FightDamageComponent>()) dmg->Init(damage);
            }
        }
    }
    if (AudioSource* hit = _hitSound.Get()) hit->Play();
    bool fell = false;
    if (damage > 0) {
        defender.CurrentHealth -= damage;
        if (defender.CurrentHealth <= 0) {
            defender.CurrentHealth = 0;
            fell = true;
        }
        if (d)
            if (FighterScreenComponent* s = (byHero ? d->enemyScreen : d->playerScreen).Get())
                s->AttackUpdate();
    }
    return fell;
}

void FightManager::AttackEnemy() {
    Character* hero = player();
    // Keeps a hit from landing during the start delay or after the outcome, when Won could
    // otherwise run a second time.
    if (!hero || !_enemy || !_isFightStarted) return;
    const bool won = Strike(*hero, *_enemy, true);
    _isPlayerAttackReady = false;
    _playerAttackTimer = hero->AttackSpeed;
    if (FightDisplayComponent* d = _fightDisplay.Get()) d->ShowAttackButton(false);
    if (won) Won();
}

void FightManager::AttackPlayer() {
    Character* hero = player();
    if (!hero || !_enemy || !_isFightStarted) return;
    const bool lost = Strike(*_enemy, *hero, false);
    _isEnemyAttackReady = false;
    _enemyAttackTimer = _enemy->AttackSpeed;
    if (lost) Lost();
}

// Stops the count but keeps the screen, which goes when the result popup is closed. A surrender
// popup may still be open at this point; with lockUI set, its call to Surrender returns at once.
void FightManager::EndTimers() {
    lockUI = true;
    ShowBankDisplay(true);
    if (FightDisplayComponent* d = _fightDisplay.Get()) d->ShowAttackButton(false);
    _isFightStarted = false;
}

void FightManager::Won() {
    EndTimers();
    if (AudioSource* s = _wonSound.Get()) s->Play();
    if (Scene::HasTemplate(fightWonPopUp))
        if (GameObject* popup = scene().Instantiate(fightWonPopUp, Canvas()))
            if (auto* won = popup->GetComponent<FightWonPopUpComponent>())
                won->Init(_enemy->XP, _enemy->rewardCurrencyAmount);
    if (auto* header = FindInterfaceWithTag<IMazeHeaderPanel>(scene(), Tags::MatchHeaderPanel))
        header->UpdatePanel(false);
}

void FightManager::Lost() {
    EndTimers();
    if (AudioSource* s = _lostSound.Get()) s->Play();
    if (Scene::HasTemplate(fightLostPopUp))
        if (GameObject* popup = scene().Instantiate(fightLostPopUp, Canvas()))
            if (auto* lost = popup->GetComponent<FightLostPopUpComponent>()) lost->fightManager = this;
}

void FightManager::CloseWon() {
    if (_fightType == FightType::Dungeon) {
        ShowFooter(true);
        if (_currentDungeonBoss) {
            // Set before BossDefeated, which is handed this same object and has to find the boss
            // marked as beaten.
            _currentDungeonBoss->isDefeated = true;
            _currentDungeonBoss->isRewardCollected = true;
        }
        DestroyDisplay();
        if (GameObject* dm = scene().FindWithTag(Tags::DungeonManager))
            if (auto* dungeon = dm->GetInterface<IFightDungeon>())
                dungeon->BossDefeated(*_currentDungeonBoss);
        return;
    }
    DestroyDisplay();
    if (MAZManager* m = _MAZManager.Get()) m->EndFight();
    if (EnemyComponent* e = _enemyComponent.Get()) e->Die();
    _enemyComponent.Reset();
}

// Serves both a lost fight and a surrender. Health is refilled on this path; CloseWon has no such
// step, so health lost in a won fight is not given back there.
void FightManager::CloseLoss() {
    if (_fightType == FightType::Dungeon) {
        ShowFooter(true);
    } else if (MAZManager* m = _MAZManager.Get()) {
        m->EndFight();
    }
    DestroyDisplay();
    if (Character* hero = player()) hero->CurrentHealth = hero->MaxHealth;
    if (EnemyComponent* e = _enemyComponent.Get()) e->FightOver(); // it stays in the maze
    _enemyComponent.Reset();
}

// The fight runs on behind this popup: Update keeps counting, and the hero can fall before the
// player answers.
void FightManager::OpenSurrenderPopUp() {
    if (lockUI) return;
    if (Scene::HasTemplate(surrenderPopUp))
        if (GameObject* popup = scene().Instantiate(surrenderPopUp, Canvas()))
            if (auto* s = popup->GetComponent<SurrenderPopUpComponent>()) s->fightManager = this;
}

// CloseLoss asks for the screen's removal again after StopFight; the ref is already reset, so the
// second request does nothing.
void FightManager::Surrender() {
    if (lockUI) return;
    StopFight();
    CloseLoss();
}

void FightManager::StopFight() {
    lockUI = true;
    ShowBankDisplay(true);
    _isFightStarted = false;
    DestroyDisplay();
}

void FightManager::DestroyDisplay() {
    if (FightDisplayComponent* d = _fightDisplay.Get()) scene().Destroy(&d->gameObject());
    _fightDisplay.Reset();
}

// _bankHidden is set only when the fight itself switched the object off, so a display that was
// already off stays off. Maze fights do not hide it, and their closing call with true changes
// nothing.
void FightManager::ShowBankDisplay(bool show) {
    GameObject* b = _bankDisplay.Get();
    if (!b) return;
    if (!show && b->activeSelf()) {
        b->SetActive(false);
        _bankHidden = true;
    } else if (show && _bankHidden) {
        b->SetActive(true); // only what the fight hid
        _bankHidden = false;
    }
}

void FightManager::ShowFooter(bool show) {
    if (show)
        _footer.Restore();
    else
        _footer.Hide(scene());
}

} // namespace maz
