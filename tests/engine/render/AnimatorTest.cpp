/*
 * Steps scenes by hand to check how clips become sprites on a renderer. AnimationClip maps a time
 * to a frame, Animator picks a clip from named bools and rules, and SpriteAnimation plays one list
 * of frames and can then destroy its object. With clips of 10 fps and ticks of 0.1 s, each tick
 * moves on by one frame.
 */
#include "RenderTestSupport.hpp"

#include "engine/render/Animator.hpp"
#include "engine/render/SpriteAnimation.hpp"

namespace maz::test {
namespace {

constexpr float kDt = 0.1f; // one frame of a 10 fps clip per tick

AnimationClip Clip(const std::string& name, int frames, bool loop = true) {
    AnimationClip c;
    c.name = name;
    c.fps = 10;
    c.loop = loop;
    for (int i = 0; i < frames; ++i)
        c.frames.push_back(SolidSprite(1, 1, 1));
    return c;
}

// At 0.75 s the clip has reached frame 7 (0.75 * 10, rounded down). Looping over 3 frames gives 7
// % 3 = 1, while the clip that plays once stays on its last index, 2.
TEST(AnimationClip, FrameAtLoopsOrHoldsTheLastFrame) {
    AnimationClip loop = Clip("loop", 3), once = Clip("once", 3, false);
    struct Case {
        float t;
        int looped, held;
    } cases[] = {{0, 0, 0}, {0.05f, 0, 0}, {0.1f, 1, 1}, {0.29f, 2, 2}, {0.3f, 0, 2}, {0.75f, 1, 2}};
    for (const Case& c : cases) {
        EXPECT_EQ(loop.FrameAt(c.t), c.looped) << c.t;
        EXPECT_EQ(once.FrameAt(c.t), c.held) << c.t;
    }
}

TEST(Animator, BoolParametersSwitchClipsOnTheChildRenderer) {
    Scene scene;
    GameObject* hero = scene.CreateObject("Player");
    auto* sr = scene.CreateObject("Sprite", hero)->AddComponent<SpriteRenderer>();
    auto* anim = hero->AddComponent<Animator>();
    AnimationClip idle = Clip("Idle", 2), left = Clip("WalkLeft", 2), right = Clip("WalkRight", 2);
    anim->AddClip(idle);
    anim->AddClip(left);
    anim->AddClip(right);
    anim->AddRule("isWalkingLeft", "WalkLeft");
    anim->AddRule("isWalkingRight", "WalkRight");

    // The first tick shows frame 0, not frame 1: a clip's time starts with the tick that first
    // shows it.
    scene.Tick(kDt);
    EXPECT_EQ(anim->currentClip(), "Idle");
    EXPECT_EQ(sr->sprite, idle.frames[0]);
    scene.Tick(kDt);
    EXPECT_EQ(sr->sprite, idle.frames[1]);

    anim->SetBool("isWalkingLeft", true);
    EXPECT_TRUE(anim->GetBool("isWalkingLeft"));
    scene.Tick(kDt);
    EXPECT_EQ(anim->currentClip(), "WalkLeft");
    EXPECT_EQ(sr->sprite, left.frames[0]); // a new clip starts at its first frame
    scene.Tick(kDt);
    EXPECT_EQ(sr->sprite, left.frames[1]);

    // Both bools are true now. The left rule was added first, so WalkLeft stays until its bool is
    // cleared.
    anim->SetBool("isWalkingRight", true); // the first matching rule wins
    scene.Tick(kDt);
    EXPECT_EQ(anim->currentClip(), "WalkLeft");
    anim->SetBool("isWalkingLeft", false);
    scene.Tick(kDt);
    EXPECT_EQ(sr->sprite, right.frames[0]);

    // With no rule matching, the animator returns to Idle, the first clip added, and starts it
    // from frame 0 again.
    anim->SetBool("isWalkingRight", false);
    scene.Tick(kDt);
    EXPECT_EQ(anim->currentClip(), "Idle");
    EXPECT_EQ(sr->sprite, idle.frames[0]);
    EXPECT_FALSE(anim->GetBool("never set"));
}

TEST(SpriteAnimation, PlaysOnceThenDestroysItsObject) {
    Scene scene;
    GameObject* poof = scene.CreateObject("Poof");
    auto* fx = poof->AddComponent<SpriteAnimation>();
    fx->fps = 10;
    fx->frames = Clip("poof", 3).frames;
    Ref<GameObject> ref(poof);
    std::vector<Sprite*> shown;
    for (int i = 0; i < 3; ++i) {
        scene.Tick(kDt);
        ASSERT_TRUE(ref);
        // The test adds no SpriteRenderer itself; SpriteAnimation provides one on its object.
        shown.push_back(ref->GetComponent<SpriteRenderer>()->sprite.get());
    }
    // Must come before the fourth tick, which destroys the object and fx with it.
    EXPECT_EQ(shown, (std::vector<Sprite*>{fx->frames[0].get(), fx->frames[1].get(), fx->frames[2].get()}));
    scene.Tick(kDt);
    EXPECT_FALSE(ref);
}

TEST(SpriteAnimation, HoldsTheLastFrameWhenKept) {
    Scene scene;
    auto* fx = scene.CreateObject("Glow")->AddComponent<SpriteAnimation>();
    fx->fps = 10;
    fx->destroyOnEnd = false;
    fx->frames = Clip("glow", 2).frames;
    // Five ticks run well past the two frames, so the clip has ended long before the checks.
    for (int i = 0; i < 5; ++i)
        scene.Tick(kDt);
    EXPECT_TRUE(fx->finished());
    EXPECT_EQ(fx->gameObject().GetComponent<SpriteRenderer>()->sprite, fx->frames[1]);
}

} // namespace
} // namespace maz::test
