/*
 * Checks how the hero moves, faces, takes damage and keeps its depth, all in one small room.
 * Direct calls to Move, Heal and GetDamage show their immediate effect, while stick input needs
 * frames to take hold.
 */
#include "MazeTestSupport.hpp"

#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/TextMesh.hpp"

using namespace maz;
using namespace maz::test;

namespace {

struct Player : MazeFixture {
    // The hero begins at 20 of 100 health in cell (1, 1) of four rows, whose centre is (30, 50).
    void PlayRoom() {
        Play({"######", "#P..E#", "#..c.#", "######"},
             {{'P', {"Player", {{"health", "20"}, {"maxHealth", "100"}}}},
              {'c', {"Coin", {{"currencyType", "GOLD"}}}},
              {'E', {"Exit", {}}}});
    }
};

TEST_F(Player, FacesTheWayItWalksAndKeepsFacingWhenGoingStraightUp) {
    PlayRoom();
    PlayerComponent* p = player();
    Animator* anim = p->playerAnimator.Get();
    // Order matters: the straight-up step expects the left facing that the step before it left
    // behind. Only the sign of x picks the side, so 0.2 counts as right even when the hero mostly
    // walks down.
    struct Step {
        Vec2 dir;
        bool facingRight, left, right;
    } steps[] = {
        {{1, 0}, true, false, true},         {{-1, 0}, false, true, false},   {{0, 1}, false, false, false},
        {{-0.5f, 0.5f}, false, true, false}, {{0.2f, -1}, true, false, true},
    };
    for (const Step& s : steps) {
        p->Move(s.dir);
        SCOPED_TRACE(s.dir.x);
        EXPECT_EQ(p->isFacingRight, s.facingRight);
        EXPECT_EQ(anim->transform().facingTurned(), !s.facingRight);
        EXPECT_EQ(anim->GetBool("isWalkingLeft"), s.left);
        EXPECT_EQ(anim->GetBool("isWalkingRight"), s.right);
        EXPECT_FLOAT_EQ(hero()->GetComponent<Rigidbody2D>()->velocity().y, s.dir.y * 60);
    }
    // Straight up still plays the walk (the stick moves the hero every physics step).
    Input::SetStickOverride({0, 1}, true);
    Frames(3);
    // Both walking flags are false for this direction, so the clip cannot depend on them alone.
    EXPECT_EQ(anim->currentClip(), "walk");
    Input::SetStickOverride({0, 0}, false);
    Frames(3);
    EXPECT_EQ(anim->currentClip(), "idle");
}

TEST_F(Player, HealthIsCappedAboveAndClampedAtZeroWithADeathOnEveryFurtherHit) {
    PlayRoom();
    PlayerComponent* p = player();
    EXPECT_EQ(p->healthText->text, "20");
    p->Heal(1000);
    EXPECT_EQ(p->_health, 100);
    EXPECT_EQ(p->healthText->text, "100");
    int deaths = 0;
    ClassEventSubscription<GameObject&> sub;
    sub.Set(PlayerComponent::OnDeath(), [&](GameObject&) { ++deaths; });
    manager()->_eventListener->ResetMAZManagerListener(); // keep the level while hitting
    // 100 - 70 leaves 30; the next 50 would give -20 and is clamped to 0, the first death. The
    // last hit finds 0 and reports the second.
    p->GetDamage(70);
    EXPECT_EQ(deaths, 0);
    p->GetDamage(50);
    EXPECT_EQ(p->_health, 0);
    EXPECT_EQ(p->healthText->text, "0");
    p->GetDamage(1);
    EXPECT_EQ(deaths, 2);
}

TEST_F(Player, InactiveHeroIgnoresTheStickButKeepsItsDepth) {
    PlayRoom();
    player()->isActive = false;
    Walk({1, 0}, 0.5f);
    EXPECT_EQ(hero()->transform().position().xy(), Cell(1, 1, 4));
    float y = hero()->transform().position().y;
    // Depth follows height: at y = 50 it is (50 + 199) / 40 = 6.225.
    EXPECT_FLOAT_EQ(hero()->transform().position().z, (y + 199) / 40);
}

} // namespace
