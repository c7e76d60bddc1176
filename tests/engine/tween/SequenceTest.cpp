/*
 * Checks tween sequences: items in a row, side by side or at a set time, played as one timeline.
 * The tests build a sequence, advance the scene in fixed frames and compare positions, scales and
 * callback counts at chosen moments. They also cover easing and looping of the whole timeline, and
 * what ends a sequence early.
 */
#include "engine/core/Scene.hpp"
#include "engine/tween/Tween.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace maz;

namespace {

constexpr float kDt = 0.1f;

// The scene is made current before anything else, because calls such as Tween::Sequence() are
// given no scene to work in.
struct SequenceTest : ::testing::Test {
    Scene scene;
    GameObject* obj = nullptr;
    void SetUp() override {
        scene.MakeCurrent();
        obj = scene.CreateObject("Obj");
    }
    void Run(float seconds) {
        // Rounding keeps the frame count right where the float division lands just beside a whole
        // number; cutting off the fraction could lose a frame.
        const int frames = static_cast<int>(std::lround(seconds / kDt));
        for (int i = 0; i < frames; ++i)
            scene.Tick(kDt);
    }
    Vec3 Pos() const { return obj->transform().position(); }
    float ScaleX() const { return obj->transform().localScale().x; }
};

TEST_F(SequenceTest, PauseThenThreeTweensTakesFourSecondsAndEachStartsWhereThePreviousEnded) {
    int calls = 0;
    // The pause fills the first second. At 1.5 s x is half-way to 2, at 2.5 s half-way from 2 to
    // 4, and at 3.9 s y has covered 0.9 of its move.
    auto seq = Tween::Sequence(obj)
                   .AppendInterval(1)
                   .Append(Tween::MoveX(obj, 2, 1).SetEase(Ease::Linear))
                   .Append(Tween::MoveX(obj, 4, 1).SetEase(Ease::Linear)) // reads x = 2 when reached
                   .Append(Tween::MoveY(obj, 1, 1).SetEase(Ease::Linear))
                   .OnComplete([&] { ++calls; });
    EXPECT_FLOAT_EQ(seq.Duration(), 4);
    Run(1);
    EXPECT_EQ(Pos(), (Vec3{0, 0, 0}));
    Run(0.5f);
    EXPECT_NEAR(Pos().x, 1, 1e-4);
    Run(1);
    EXPECT_NEAR(Pos().x, 3, 1e-4);
    Run(1.4f);
    // Compared exactly: a finished item leaves its target value itself, not a sum of small steps.
    EXPECT_EQ(Pos().x, 4);
    EXPECT_NEAR(Pos().y, 0.9f, 1e-4);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(seq.IsActive());
    Run(0.1f);
    EXPECT_EQ(Pos(), (Vec3{4, 1, 0}));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, ButtonPulseScalesUpThenBackAndRunsTheActionOnComplete) {
    int actions = 0;
    // Up takes 0.3 s and back 0.2 s, so one pulse lasts five frames.
    auto pulse = [&] {
        Tween::Sequence(obj)
            .Append(Tween::Scale(obj, 1.1f, 0.3f))
            .Append(Tween::Scale(obj, 1, 0.2f))
            .OnComplete([&] { ++actions; });
    };
    pulse();
    Run(0.3f);
    EXPECT_FLOAT_EQ(ScaleX(), 1.1f);
    Run(0.1f);
    EXPECT_GT(ScaleX(), 1);
    EXPECT_LT(ScaleX(), 1.1f);
    Run(0.1f);
    EXPECT_EQ(obj->transform().localScale(), (Vec3{1, 1, 1}));
    EXPECT_EQ(actions, 1);

    // A double press runs two pulses side by side: two actions, and the button ends at rest.
    pulse();
    Run(0.1f);
    // This pulse starts from a scale already above 1. It still ends at rest, because the way back
    // aims at the fixed value 1 and not at the scale it started from.
    pulse();
    Run(1);
    EXPECT_EQ(actions, 3);
    EXPECT_EQ(obj->transform().localScale(), (Vec3{1, 1, 1}));
}

TEST_F(SequenceTest, EaseAppliesToTheWholeTimeline) {
    GameObject* a = scene.CreateObject("A");
    GameObject* b = scene.CreateObject("B");
    GameObject* c = scene.CreateObject("C");
    auto seq = Tween::Sequence()
                   .Append(Tween::Scale(a, 2, 1).SetEase(Ease::Linear))
                   .Append(Tween::Scale(b, 2, 1).SetEase(Ease::Linear))
                   .Append(Tween::Scale(c, 2, 1).SetEase(Ease::Linear))
                   .SetEase(Ease::InBounce);
    // Half of the three seconds. The ease bends the position on the whole timeline, so the second
    // item has not begun although 1.5 s have passed.
    Run(1.5f);
    // Timeline position 3 * InBounce(0.5) lies inside the first tween.
    const float pos = 3 * Evaluate(Ease::InBounce, 0.5f);
    ASSERT_LT(pos, 1);
    EXPECT_NEAR(a->transform().localScale().x, 1 + pos, 1e-4);
    EXPECT_EQ(b->transform().localScale().x, 1);
    Run(1.5f);
    for (GameObject* g : {a, b, c})
        EXPECT_EQ(g->transform().localScale(), (Vec3{2, 2, 2}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, YoyoPlaysTheTimelineBackAndCallbacksOnlyFireForwards) {
    std::vector<std::string> log;
    // One pass is 2 s and a round trip 4 s, so two loops take 8 s. At 2.5 s y is half-way back; at
    // 3.5 s the timeline stands at 0.5, with y at 0 and x at 0.5.
    auto seq =
        Tween::Sequence()
            .Append(Tween::MoveX(obj, 1, 1).SetEase(Ease::Linear).OnComplete([&] { log.push_back("x"); }))
            .AppendCallback([&] { log.push_back("cb"); })
            .Append(Tween::MoveY(obj, 1, 1).SetEase(Ease::Linear))
            .SetLoops(2, LoopType::Yoyo)
            .OnComplete([&] { log.push_back("done"); });
    Run(2);
    EXPECT_EQ(Pos(), (Vec3{1, 1, 0}));
    Run(0.5f);
    EXPECT_NEAR(Pos().y, 0.5f, 1e-4);
    Run(1);
    EXPECT_EQ(Pos().y, 0);
    EXPECT_NEAR(Pos().x, 0.5f, 1e-4);
    // The way back has passed both callbacks by now without adding to the log.
    EXPECT_EQ(log, (std::vector<std::string>{"x", "cb"}));
    Run(4.5f); // back at 0 at 4 s, then the second round trip ends at 8 s
    EXPECT_EQ(log, (std::vector<std::string>{"x", "cb", "x", "cb", "done"}));
    EXPECT_EQ(Pos(), (Vec3{0, 0, 0}));
}

TEST_F(SequenceTest, RestartLoopsReplayEveryItemFromItsFirstStart) {
    int cb = 0;
    Tween::Sequence()
        .Append(Tween::MoveX(obj, 2, 1).SetEase(Ease::Linear))
        .Append(Tween::MoveY(obj, 2, 1).SetEase(Ease::Linear))
        .AppendCallback([&] { ++cb; })
        .SetLoops(3);
    // Half a second into the second loop x is half-way from 0 to 2 again. Had it read its start
    // anew, it would begin at 2 and not move.
    Run(2.5f);
    EXPECT_NEAR(Pos().x, 1, 1e-4);
    EXPECT_EQ(Pos().y, 2); // the second item has not been reached again yet
    Run(3.5f);
    EXPECT_EQ(Pos(), (Vec3{2, 2, 0}));
    EXPECT_EQ(cb, 3);
}

TEST_F(SequenceTest, InsertAndJoinOverlapAndDelaysCountInsideTheTimeline) {
    GameObject* other = scene.CreateObject("Other");
    // The joined tween starts together with the first one and lasts until 2 s. The inserted one
    // starts at 0.5 s, waits 0.5 s and moves for 1 s, so it also ends at 2 s.
    auto seq = Tween::Sequence()
                   .Append(Tween::MoveX(obj, 1, 1).SetEase(Ease::Linear))
                   .Join(Tween::MoveX(other, 1, 2).SetEase(Ease::Linear))
                   .Insert(0.5f, Tween::MoveY(obj, 1, 1).SetEase(Ease::Linear).SetDelay(0.5f));
    EXPECT_FLOAT_EQ(seq.Duration(), 2);
    Run(1);
    EXPECT_EQ(Pos().x, 1);
    EXPECT_EQ(Pos().y, 0);
    EXPECT_NEAR(other->transform().position().x, 0.5f, 1e-4);
    Run(0.5f);
    EXPECT_NEAR(Pos().y, 0.5f, 1e-4);
    Run(0.5f);
    EXPECT_EQ(Pos().y, 1);
    EXPECT_EQ(other->transform().position().x, 1);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, KillingTheSequenceStopsItsTweensAndCallbacks) {
    int calls = 0;
    // This tween has its own callback, so the count covers the item, the appended callback and the
    // sequence.
    TweenHandle inner = Tween::MoveX(obj, 1, 1).OnComplete([&] { ++calls; });
    auto seq = Tween::Sequence().Append(inner).AppendCallback([&] { ++calls; }).OnComplete([&] { ++calls; });
    Run(0.5f);
    seq.Kill();
    EXPECT_FALSE(inner.IsActive());
    // Well past the planned end of 1 s, so anything still alive would have called back by now.
    Run(2);
    EXPECT_EQ(calls, 0);
    EXPECT_LT(Pos().x, 1);
}

TEST_F(SequenceTest, ASequenceWithADestroyedTargetDiesWithoutCallbacks) {
    int calls = 0;
    GameObject* star = scene.CreateObject("Star");
    // The sequence is tied to obj although its only tween moves the star. Destroying obj must end
    // it while the star lives on.
    auto seq = Tween::Sequence(obj)
                   .Append(Tween::Scale(star, 2, 1))
                   .AppendCallback([&] { ++calls; })
                   .SetLoops(-1)
                   .OnComplete([&] { ++calls; });
    Run(0.5f);
    scene.Destroy(obj);
    Run(2);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(calls, 0);
    EXPECT_LT(star->transform().localScale().x, 2);
}

} // namespace
