/*
 * Follows fights from the start to the outcome: the damage rule, the two attack timers, the delay
 * before a maze fight, and what a win, a loss or a surrender leaves behind. One test starts its
 * fight straight from a boss definition, while the maze tests build a small level and let the
 * enemy piece start it. To reach an outcome at once, they set health and damage on the live
 * characters and then call the strike themselves.
 */
#include "../maze/MazeTestSupport.hpp"

#include "fight/FightDisplayComponent.hpp"
#include "fight/FightManager.hpp"
#include "fight/FightPopUps.hpp"
#include "fight/PlayerManager.hpp"
#include "maze/pieces/EnemyComponent.hpp"

using namespace maz;
using namespace maz::test;

namespace {

BossDefinition Boss(int damage, int armour, int health, float speed) {
    BossDefinition b;
    b.Weapon.damage = damage;
    // The armour sits in the chest piece alone, and the damage cases below count on the total
    // being exactly this value.
    b.ChestArmor.armor = armour;
    b.Health = health;
    b.AttackSpeed = speed;
    b.XPRewardAmount = 7;
    b.coinRewardType = CurrencyType::RED;
    b.coinRewardAmount = 3;
    b.bossName = "Test";
    return b;
}

struct Fights : MazeFixture {
    FightManager* fm = nullptr;
    PlayerManager* pm = nullptr;

    void SetUpManagers() {
        GameObject* p = scene.CreateObject("PlayerManager");
        p->SetTag("PlayerManager");
        pm = p->AddComponent<PlayerManager>();
        GameObject* f = scene.CreateObject("FightManager");
        f->SetTag("FightManager");
        fm = f->AddComponent<FightManager>();
    }
    // A level with the hero two cells left of an enemy.
    EnemyComponent* PlayWithEnemy(int enemyId = 1) {
        SetUpManagers();
        // The coin takes no part in the fights, but a map needs one.
        Play({"########", "#P...n.#", "#c....E#", "########"},
             {{'P', {"Player", {}}},
              {'n', {"Enemy", {{"enemyId", std::to_string(enemyId)}}}},
              {'c', {"Coin", {{"currencyType", "GOLD"}}}},
              {'E', {"Exit", {}}}});
        auto enemies = scene.FindObjectsOfType<EnemyComponent>();
        // Null instead of an unchecked index, so a missing enemy fails the caller's assert and
        // does not read past the end.
        return enemies.empty() ? nullptr : enemies[0];
    }
    // Valid only after SetUpManagers, as pm is null until then.
    Character& Hero() { return *pm->playerCharacter(); }
};

TEST(FightRules, DamageIsWeaponMinusTotalArmourAndMayBeZeroOrLess) {
    struct Case {
        int damage, armour, expected;
    };
    // The result is not clamped: 3 damage against 5 armour gives -2. The attacker has no armour
    // and the defender no damage, so swapped arguments would give 0 and fail the first and last
    // case.
    for (Case c : {Case{9, 4, 5}, {5, 5, 0}, {3, 5, -2}}) {
        Character attacker(Boss(c.damage, 0, 10, 1));
        Character defender(Boss(0, c.armour, 10, 1));
        EXPECT_EQ(FightManager::StrikeDamage(attacker, defender), c.expected);
    }
}

TEST_F(Fights, TheEnemyStrikesOnItsDoubledTimerAndTheAttackButtonWaitsForTheHerosTimer) {
    SetUpManagers();
    // The player manager reads its saved state in its first frame, so the hero is changed only
    // after it.
    Frames(1);
    Hero().Weapon.damage = 0; // no strike of the hero decides this fight
    // The boss deals 1 damage, so with any armour left its strike would not lower the hero's
    // health.
    Hero().TotalArmor = 0;
    fm->StartFightInDungeon(Boss(1, 0, 50, 4));
    ASSERT_TRUE(fm->isFightStarted());
    const int full = Hero().CurrentHealth;
    // The timer runs at double speed, so 4 is used up after 2 s: 1.8 s is just short of it, and
    // the further 0.3 s makes 2.1 s.
    Seconds(1.8f); // about 2 s of running time for an AttackSpeed of 4
    EXPECT_EQ(Hero().CurrentHealth, full);
    Seconds(0.3f);
    EXPECT_LT(Hero().CurrentHealth, full);

    FightDisplayComponent* d = fm->fightDisplay();
    ASSERT_NE(d, nullptr);
    // Whether the hero is ready by now depends on his own AttackSpeed, so the button is compared
    // with the flag and not with a fixed value.
    EXPECT_EQ(d->AttackButton->activeSelf(), fm->isPlayerAttackReady());
    // A whole attack period plus a margin is enough, however much of the timer was left.
    Seconds(Hero().AttackSpeed + 0.1f);
    EXPECT_TRUE(fm->isPlayerAttackReady());
    EXPECT_TRUE(d->AttackButton->activeSelf());
    fm->AttackEnemy();
    // No frame runs in between: the strike itself must hide the button.
    EXPECT_FALSE(d->AttackButton->activeSelf());
}

TEST_F(Fights, AMazeFightWaitsTwoSecondsThenAWinBooksTheRewardOnceAndTheEnemyDies) {
    EnemyComponent* enemy = PlayWithEnemy();
    ASSERT_NE(enemy, nullptr);
    enemy->StartFight();
    Frames(2);
    EXPECT_FALSE(fm->isFightStarted());
    Seconds(2.1f);
    ASSERT_TRUE(fm->isFightStarted());
    ASSERT_NE(fm->enemy(), nullptr);
    // With one point of health left, a single strike decides the fight.
    fm->enemy()->CurrentHealth = 1;
    Hero().Weapon.damage = 999;
    fm->AttackEnemy();
    EXPECT_FALSE(fm->isFightStarted());
    auto popups = scene.FindObjectsOfType<FightWonPopUpComponent>();
    ASSERT_EQ(popups.size(), 1u);
    // Read before Collect, which books the reward.
    const int xpBefore = Hero().XP;
    EXPECT_TRUE(popups[0]->Collect());
    EXPECT_FALSE(popups[0]->Collect()); // a double tap books nothing more
    Seconds(1.5f);
    EXPECT_TRUE(scene.FindObjectsOfType<EnemyComponent>().empty());
    // Unequal, not greater, because a level-up sets XP back to 0.
    EXPECT_NE(Hero().XP, xpBefore);
    EXPECT_EQ(fm->fightDisplay(), nullptr);
}

TEST_F(Fights, ALostOrSurrenderedMazeFightRestoresTheHeroAndLeavesTheEnemy) {
    EnemyComponent* enemy = PlayWithEnemy();
    ASSERT_NE(enemy, nullptr);
    enemy->StartFight();
    Seconds(2.1f);
    ASSERT_TRUE(fm->isFightStarted());
    fm->Surrender();
    EXPECT_FALSE(fm->isFightStarted());
    EXPECT_EQ(Hero().CurrentHealth, Hero().MaxHealth);
    // Gives a pending removal time to happen, so finding the enemy afterwards means it really
    // stayed.
    Frames(2);
    EXPECT_EQ(scene.FindObjectsOfType<EnemyComponent>().size(), 1u);
    fm->OpenSurrenderPopUp(); // after the fight: ignored
    Frames(1);
    EXPECT_TRUE(scene.FindObjectsOfType<SurrenderPopUpComponent>().empty());

    // The same pointer is used again, which works only because a surrender leaves the enemy in the
    // scene.
    enemy->StartFight(); // fought again, and lost
    Seconds(2.1f);
    ASSERT_TRUE(fm->isFightStarted());
    Hero().CurrentHealth = 1;
    // The fight's enemy is touched only after the assert that the fight is running.
    fm->enemy()->Weapon.damage = 999;
    fm->AttackPlayer();
    auto lost = scene.FindObjectsOfType<FightLostPopUpComponent>();
    ASSERT_EQ(lost.size(), 1u);
    EXPECT_TRUE(lost[0]->Close());
    EXPECT_EQ(Hero().CurrentHealth, Hero().MaxHealth);
    Frames(2);
    EXPECT_EQ(scene.FindObjectsOfType<EnemyComponent>().size(), 1u);
}

} // namespace
