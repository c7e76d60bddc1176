// Input state fed directly, as the input script and the platform layer do.
#include "engine/input/Input.hpp"

#include <gtest/gtest.h>

using namespace maz;

namespace {

struct InputTest : ::testing::Test {
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};

TEST_F(InputTest, PinchIsTheChangeInDistanceWithExactlyTwoTouches) {
    Input::FingerDown(1, {100, 500});
    Input::FingerDown(2, {300, 500});
    EXPECT_EQ(Input::PinchDelta(), 0.0f); // both began this frame: no change yet
    Input::BeginFrame();
    Input::FingerMove(1, {50, 500});
    Input::FingerMove(2, {350, 500});
    EXPECT_FLOAT_EQ(Input::PinchDelta(), 100.0f);
    Input::BeginFrame();
    EXPECT_EQ(Input::PinchDelta(), 0.0f); // held still
    Input::FingerDown(3, {0, 0});
    Input::FingerMove(1, {0, 500});
    EXPECT_EQ(Input::PinchDelta(), 0.0f); // three fingers: no pinch
}

TEST_F(InputTest, StickOverrideReplacesTheKeysAndIsClampedToUnitLength) {
    Input::SetKey("Right", true); // names are case-insensitive
    EXPECT_EQ(Input::KeyboardStick(), (Vec2{1, 0}));
    Input::SetStickOverride({3, 4}, true);
    Vec2 d = Input::KeyboardStick();
    EXPECT_NEAR(d.x, 0.6f, 1e-6f);
    EXPECT_NEAR(d.y, 0.8f, 1e-6f);
    Input::SetStickOverride({}, false);
    EXPECT_EQ(Input::KeyboardStick(), (Vec2{1, 0}));
    Input::SetKey("a", true); // left and right cancel
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
}

} // namespace
