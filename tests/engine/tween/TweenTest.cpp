/*
 * Checks single tweens on transforms, sprites and UI elements: where they start, how they ease and
 * loop, what ends them and when callbacks run. Each test builds tweens on objects of the fixture's
 * scene, moves time on in frames of 0.1 s and reads the properties back. The handle a builder
 * returns tells whether the tween still runs. Values reached at the end are mostly compared
 * exactly, values on the way with a tolerance.
 */
#include "engine/tween/Tween.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/tween/TweenManager.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace maz;

namespace {

constexpr float kDt = 0.1f;

struct TweenTest : ::testing::Test {
    Scene scene;
    GameObject* obj = nullptr;
    void SetUp() override {
        // Most builders here get just a target and Tween::Sequence() gets nothing, so the scene
        // has to be current before a test builds one.
        scene.MakeCurrent();
        obj = scene.CreateObject("Obj");
    }
    // Advances game time in fixed frames of kDt.
    void Run(float seconds) {
        // Dividing floats may give a hair less than a whole number, so the count is rounded and
        // not cut off.
        const int frames = static_cast<int>(std::lround(seconds / kDt));
        for (int i = 0; i < frames; ++i)
            scene.Tick(kDt);
    }
    float Y() const { return obj->transform().position().y; }
};

// ---------------------------------------------------------------- from, to, by

TEST_F(TweenTest, FromTweensJumpToTheirStartValueInTheCallThatBuildsThem) {
    // A From tween swaps the roles: the given value is the start, and the value the object had
    // becomes the end. The child rests at local y 20, which is world y 120 under its parent. The
    // relative case therefore starts at 20 + 100 = 120 and comes back to 20.
    struct Case {
        const char* name;
        std::function<TweenHandle(GameObject*)> build;
        std::function<float(GameObject*)> read;
        float start, rest;
    };
    // The object sits under a parent at y 100, so world and local values differ.
    const std::vector<Case> cases = {
        {"popup local y from 1600", [](GameObject* g) { return Tween::LocalMoveY(g, 1600, 1.2f).From(); },
         [](GameObject* g) { return g->transform().localPosition().y; }, 1600, 20},
        {"footer world y from -200", [](GameObject* g) { return Tween::MoveY(g, -200, 1).From(); },
         [](GameObject* g) { return g->transform().position().y; }, -200, 120},
        {"star scale from 0",
         [](GameObject* g) { return Tween::Scale(g, 0, 0.5f).SetEase(Ease::OutBounce).From(); },
         [](GameObject* g) { return g->transform().localScale().x; }, 0, 1},
        {"relative: counter y from 100 above",
         [](GameObject* g) { return Tween::LocalMoveY(g, 100, 1).SetRelative().From(); },
         [](GameObject* g) { return g->transform().localPosition().y; }, 120, 20},
        {"delayed: still at the start during the delay",
         [](GameObject* g) { return Tween::Scale(g, 10, 0.5f).SetDelay(1).From(); },
         [](GameObject* g) { return g->transform().localScale().y; }, 10, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // New objects for each case, so no value from the case before changes a rest value.
        GameObject* parent = scene.CreateObject("Parent", Vec3{0, 100, 0});
        GameObject* g = scene.CreateObject("Child", Vec3{0, 20, 0}, parent);
        TweenHandle h = c.build(g);
        EXPECT_FLOAT_EQ(c.read(g), c.start);
        scene.Tick(kDt); // first frame: the tween moves from its start, it never shows the rest value
        EXPECT_NE(c.read(g), c.rest);
        // Longer than the slowest case, which takes a delay of 1 s and a move of 0.5 s.
        Run(3);
        EXPECT_EQ(c.read(g), c.rest);
        EXPECT_FALSE(h.IsActive());
    }
}

TEST_F(TweenTest, ToTweenFollowsItsEaseReachesTheTargetExactlyAndCallsBackOnce) {
    // Some of these curves leave the range from 0 to 1 on the way, so reaching the target exactly
    // is worth testing for them as well.
    const Ease eases[] = {Ease::Linear,    Ease::OutQuad,  Ease::InOutQuad, Ease::InOutSine,
                          Ease::OutBounce, Ease::InBounce, Ease::InElastic, Ease::OutBack};
    for (Ease ease : eases) {
        SCOPED_TRACE(static_cast<int>(ease));
        // The round before left y at 7.3, so it goes back to 0. That is why the expected middle
        // value is simply 7.3 times the ease. The x and z values differ from 0 to show that they
        // are kept.
        obj->transform().SetPosition({5, 0, 3});
        int calls = 0;
        TweenHandle h = Tween::MoveY(obj, 7.3f, 1).SetEase(ease).OnComplete([&] { ++calls; });
        Run(0.5f);
        EXPECT_NEAR(Y(), 7.3f * Evaluate(ease, 0.5f), 1e-4);
        Run(0.4f);
        EXPECT_EQ(calls, 0);
        EXPECT_TRUE(h.IsActive());
        Run(0.1f);
        EXPECT_EQ(Y(), 7.3f);
        EXPECT_EQ(obj->transform().position().x, 5); // the other axes are left alone
        EXPECT_EQ(obj->transform().position().z, 3);
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(h.IsActive());
        // Time beyond the end must not bring a second callback.
        Run(1);
        EXPECT_EQ(calls, 1);
    }
    // Ties the curve to a known number, as the loop only compares tweens with the same Evaluate
    // function: 1 - 0.5 * 0.5 = 0.75.
    EXPECT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
}

TEST_F(TweenTest, DefaultEaseIsQuadraticOut) {
    Tween::MoveY(obj, 1, 1);
    Run(0.5f);
    // A linear move would stand at 0.5 here.
    EXPECT_NEAR(Y(), 0.75f, 1e-5);
}

TEST_F(TweenTest, TargetIsFixedAtBuildStartIsReadWhenTheDelayEnds) {
    Tween::MoveY(obj, 10, 1).SetDelay(1).SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_EQ(Y(), 0); // waiting
    // Moving the object during the delay changes where the tween starts, but not its target of 10.
    obj->transform().SetPositionY(6);
    Run(1.0f);
    EXPECT_NEAR(Y(), 8, 1e-4); // half-way from 6, where it was when the delay ended
    Run(0.5f);
    EXPECT_EQ(Y(), 10);
}

TEST_F(TweenTest, RelativeTweenMovesByTheGivenAmount) {
    obj->transform().SetPosition({0, 2, 0});
    Tween::MoveY(obj, 60, 1).SetRelative();
    // The offset is applied to the x found when the delay ends: 1 - 3 = -2. Read at build time,
    // the start would be 0 and the move would end at -3.
    Tween::LocalMoveX(obj, -3, 1).SetRelative().SetDelay(1);
    Run(0.5f);
    obj->transform().SetPositionX(1); // during the delay: the "by" move starts from here
    Run(0.5f);
    EXPECT_EQ(Y(), 62);
    Run(1);
    EXPECT_EQ(obj->transform().localPosition().x, -2);
}

// ---------------------------------------------------------------- loops

TEST_F(TweenTest, YoyoLoopsAreRoundTripsAndEndAtTheStartValue) {
    obj->transform().SetLocalScale({1, 1, 1});
    int calls = 0;
    // With yoyo a loop counts the way there and the way back, so five loops hold ten moves of 0.3
    // s.
    TweenHandle h = Tween::Scale(obj, 1.1f, 0.3f).SetLoops(5, LoopType::Yoyo).OnComplete([&] { ++calls; });
    Run(0.3f);
    EXPECT_FLOAT_EQ(obj->transform().localScale().x, 1.1f);
    Run(0.3f);
    EXPECT_NEAR(obj->transform().localScale().x, 1, 1e-5);
    // At 2.9 s the fifth way back is one frame short of its end, so the tween must still be
    // running and silent.
    Run(2.3f);
    EXPECT_TRUE(h.IsActive());
    EXPECT_EQ(calls, 0);
    Run(0.1f); // 5 x (0.3 there + 0.3 back) = 3 s
    EXPECT_EQ(obj->transform().localScale(), (Vec3{1, 1, 1}));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTest, RestartLoopsReplayFromTheStartAndEndAtTheTarget) {
    int calls = 0;
    // At 1.5 s the second loop is half-way, at 2.9 s the third stands at 9. Unlike a yoyo, the
    // tween stays at its target when the last loop ends.
    Tween::MoveY(obj, 10, 1).SetEase(Ease::Linear).SetLoops(3).OnComplete([&] { ++calls; });
    Run(1.5f);
    EXPECT_NEAR(Y(), 5, 1e-4);
    Run(1.4f);
    EXPECT_NEAR(Y(), 9, 1e-4);
    EXPECT_EQ(calls, 0);
    Run(0.1f);
    EXPECT_EQ(Y(), 10);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, EndlessYoyoKeepsGoingAndNeverCompletes) {
    int calls = 0;
    TweenHandle h =
        Tween::MoveY(obj, 1, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnComplete([&] {
            ++calls;
        });
    // A round trip takes 1 s, so 100.2 s is 0.2 s into a way up that lasts 0.5 s: 0.2 / 0.5 = 0.4.
    // The tolerance is wider than elsewhere because about a thousand frame times add up.
    Run(100.2f);
    EXPECT_NEAR(Y(), 0.4f, 1e-3);
    EXPECT_TRUE(h.IsActive());
    EXPECT_EQ(calls, 0);
}

// ---------------------------------------------------------------- lifetime

TEST_F(TweenTest, TweensOnADestroyedObjectDieSilentlyEndlessOnesIncluded) {
    int calls = 0;
    GameObject* other = scene.CreateObject("Other");
    TweenHandle endless =
        Tween::MoveY(obj, 1, 0.5f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++calls; });
    TweenHandle finite = Tween::Scale(obj, 2, 5).OnComplete([&] { ++calls; });
    // The first item moves another object and only the second one needs obj. The sequence must
    // still end without its callback once obj is gone.
    TweenHandle seq =
        Tween::Sequence().Append(Tween::MoveX(other, 1, 1)).Append(Tween::MoveX(obj, 3, 1)).OnComplete([&] {
            ++calls;
        });
    // It writes the same x as the first item of the sequence. Built later, it writes last, and x
    // ends at 5.
    TweenHandle survivor = Tween::MoveX(other, 5, 1);
    Run(0.5f);
    scene.Destroy(obj);
    Run(3); // the object is freed at the end of the frame; its tweens must not touch it after that
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(endless.IsActive());
    EXPECT_FALSE(finite.IsActive());
    EXPECT_FALSE(seq.IsActive());
    EXPECT_FALSE(survivor.IsActive()); // completed normally
    EXPECT_EQ(other->transform().position().x, 5);
    // Dead and finished tweens must also leave the manager; an inactive handle alone would not
    // show that.
    EXPECT_EQ(scene.System<TweenManager>().activeCount(), 0u);
}

TEST_F(TweenTest, ComponentTweensDieWithTheirComponent) {
    auto* sprite = obj->AddComponent<SpriteRenderer>();
    int calls = 0;
    TweenHandle h = Tween::Fade(sprite, 0, 1).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++calls; });
    Run(0.5f);
    // Only the component goes, not its object. The endless fade must follow the component, since
    // the object stays alive.
    scene.Destroy(sprite);
    Run(2);
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(obj->IsDestroyed());
}

TEST_F(TweenTest, KillStopsWhereItIsWithoutCallback) {
    int calls = 0;
    TweenHandle h = Tween::MoveY(obj, 10, 1).OnComplete([&] { ++calls; });
    Run(0.5f);
    // Killing must neither jump to the target nor go back to the start, so the value of this
    // moment is kept for comparison.
    const float at = Y();
    h.Kill();
    EXPECT_FALSE(h.IsActive());
    Run(2);
    EXPECT_EQ(Y(), at);
    EXPECT_EQ(calls, 0);
    h.Kill();                                             // harmless
    h.SetEase(Ease::Linear).OnComplete([&] { ++calls; }); // a dead handle ignores everything
    Run(1);
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, KillOnATargetStopsAllItsTweensAndOnlyThose) {
    GameObject* other = scene.CreateObject("Other");
    int calls = 0;
    Tween::MoveY(obj, 10, 1).OnComplete([&] { ++calls; });
    Tween::Scale(obj, 3, 1).OnComplete([&] { ++calls; });
    // Mixes both objects in one sequence, to show that killing by target picks out single items
    // and not whole sequences.
    auto seq = Tween::Sequence().Append(Tween::MoveX(obj, 4, 1)).Join(Tween::MoveX(other, 4, 1));
    TweenHandle kept = Tween::MoveY(other, 2, 1);
    EXPECT_TRUE(Tween::IsTweening(obj));
    // The move, the scale and the x item inside the sequence. The tweens on the other object are
    // not counted.
    EXPECT_EQ(Tween::Kill(obj), 3);
    EXPECT_FALSE(Tween::IsTweening(obj));
    Run(1);
    // No frame has run before the kill, so the object has not moved at all.
    EXPECT_EQ(Y(), 0);
    EXPECT_EQ(obj->transform().position().x, 0);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(other->transform().position(), (Vec3{4, 2, 0})); // the rest of the sequence played on
    EXPECT_FALSE(kept.IsActive());
}

// ---------------------------------------------------------------- callbacks and concurrency

TEST_F(TweenTest, SettingTheCompletionCallbackAgainReplacesTheEarlierOne) {
    std::vector<std::string> log;
    TweenHandle h = Tween::MoveY(obj, 1, 1).OnComplete([&] { log.push_back("first"); });
    // A tween holds one completion callback, so code that sets its own drops one set earlier on
    // the same handle.
    h.OnComplete([&] { log.push_back("second"); });
    Run(2);
    EXPECT_EQ(log, (std::vector<std::string>{"second"}));
}

TEST_F(TweenTest, TwoTweensOnOnePropertyCoexistAndTheNewestWriteWins) {
    int aDone = 0;
    // At 0.5 s this tween alone would give 5, while the newer one gives -10 * 0.25 = -2.5. The
    // newer one is applied later in the frame and decides y, yet this one still runs to its end
    // and calls back.
    TweenHandle a = Tween::MoveY(obj, 10, 1).SetEase(Ease::Linear).OnComplete([&] { ++aDone; });
    TweenHandle b = Tween::MoveY(obj, -10, 2).SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_TRUE(a.IsActive());
    EXPECT_TRUE(b.IsActive());
    EXPECT_NEAR(Y(), -2.5f, 1e-4);
    Run(0.5f);
    EXPECT_EQ(aDone, 1);
    EXPECT_NEAR(Y(), -5, 1e-4);
    Run(1);
    EXPECT_EQ(Y(), -10);
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweensAndDestroyObjects) {
    GameObject* other = scene.CreateObject("Other");
    TweenHandle victim = Tween::MoveX(other, 100, 10);
    TweenHandle started;
    int laterCalls = 0;
    // Runs while the tweens are being advanced, and changes them from inside: one is ended, one is
    // added, and the target of the tween calling back is destroyed.
    Tween::MoveY(obj, 1, 1).OnComplete([&] {
        victim.Kill();
        started = Tween::MoveY(other, 1, 0.5f).SetEase(Ease::Linear);
        scene.Destroy(obj);
    });
    // A second tween on the destroyed object, due in the same frame: it must not call back.
    Tween::Scale(obj, 2, 1).OnComplete([&] { ++laterCalls; });
    Run(1);
    EXPECT_FALSE(victim.IsActive());
    EXPECT_TRUE(started.IsActive());
    EXPECT_EQ(other->transform().position().y, 0); // built in the callback: first moves next frame
    Run(0.1f);
    // The first step of the new tween: 0.1 s of 0.5 s.
    EXPECT_NEAR(other->transform().position().y, 0.2f, 1e-4);
    EXPECT_EQ(laterCalls, 0);
    Run(1);
    EXPECT_EQ(other->transform().position().y, 1);
}

// Builds a single tween from inside its own Update, so the test can see in which frame that tween
// first moves. The flag keeps later frames from starting another one.
class TweenStarter : public Component {
    MAZ_COMPONENT(TweenStarter, Component)
public:
    void Update() override {
        if (!built) Tween::MoveY(&gameObject(), 1, 0.3f).SetEase(Ease::Linear);
        built = true;
    }
    bool built = false;
};

TEST_F(TweenTest, ATweenBuiltDuringAFrameFirstMovesInTheNextFrame) {
    obj->AddComponent<TweenStarter>();
    scene.Tick(kDt);
    EXPECT_EQ(Y(), 0);
    // The tween needs three frames of its own. Counting the one that built it, three have passed,
    // so it must not be done yet; the fourth completes it.
    Run(0.2f);
    EXPECT_LT(Y(), 1);
    Run(0.1f);
    EXPECT_EQ(Y(), 1);
}

// ---------------------------------------------------------------- UI and sprite properties

TEST_F(TweenTest, AlphaAndAnchoredPositionTweens) {
    auto* sprite = obj->AddComponent<SpriteRenderer>();
    GameObject* panel = CreateUIObject(scene, "Panel");
    auto* image = panel->AddComponent<Image>();
    // The x of 30 must survive the tween on y, and the y of 0 is the value that tween returns to.
    RectOf(*panel).SetAnchoredPosition({30, 0});

    // Starts at alpha 0 and ends at the alpha the image had when the tween was built, which is 1.
    Tween::Fade(image, 0, 1).From(); // flare from alpha 0
    Tween::Fade(sprite, 0.25f, 1);
    Tween::AnchorPosY(panel, 100, 1).From(); // counter panel from y 100
    EXPECT_EQ(image->color.a, 0);
    EXPECT_EQ(RectOf(*panel).anchoredPosition().y, 100);
    Run(1);
    EXPECT_EQ(image->color.a, 1);
    EXPECT_EQ(sprite->color.a, 0.25f);
    EXPECT_EQ(RectOf(*panel).anchoredPosition(), (Vec2{30, 0}));
    // A target that lacks the needed component gives a handle that is inactive from the start.
    EXPECT_FALSE(Tween::AnchorPosY(obj, 1, 1).IsActive()); // no rect transform
}

} // namespace
