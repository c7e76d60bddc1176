/*
 * Checks the orthographic camera on a portrait screen of 1080 by 1920: conversion between pixels
 * and world points, the size needed to fit a given width, and which camera is current. The fixture
 * makes its own scene current, because Camera::Current() is asked without naming a scene.
 */
#include "RenderTestSupport.hpp"

namespace maz::test {
namespace {

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(1080, 1920);
        scene.MakeCurrent();
    }
    Camera* MakeCamera(const char* name, Vec3 pos, float size = 10) {
        auto* c = scene.CreateObject(name, pos)->AddComponent<Camera>();
        c->orthographicSize = size;
        return c;
    }
    Scene scene;
};

TEST_F(CameraTest, ScreenAndWorldPointsRoundTrip) {
    Camera* cam = MakeCamera("Cam", {3, 4, -10}, 10);
    // orthographicSize is half the visible height, so half the width is 10 * 0.5625 = 5.625 units.
    const float halfW = 10 * 1080.0f / 1920.0f;
    struct Case {
        Vec3 screen, world;
    } cases[] = {
        {{540, 960, 20}, {3, 4, 10}},            // centre, 20 in front of the camera
        {{0, 0, 0}, {3 - halfW, -6, -10}},       // bottom-left
        {{1080, 1920, 30}, {3 + halfW, 14, 20}}, // top-right
        {{270, 1440, 10}, {3 - halfW / 2, 9, 0}},
    };
    // In the last case x 270 is a quarter of the width, so 3 - 5.625 / 2 = 0.1875, and y 1440 is
    // three quarters of the height, so 4 + 5 = 9. Screen z is the distance from the camera: -10 +
    // 10 = 0.
    for (const Case& c : cases) {
        Vec3 w = cam->ScreenToWorldPoint(c.screen);
        EXPECT_NEAR(w.x, c.world.x, 1e-3f);
        EXPECT_NEAR(w.y, c.world.y, 1e-3f);
        EXPECT_NEAR(w.z, c.world.z, 1e-3f);
        Vec3 s = cam->WorldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 1e-2f);
        EXPECT_NEAR(s.y, c.screen.y, 1e-2f);
        EXPECT_NEAR(s.z, c.screen.z, 1e-3f);
    }
    EXPECT_NEAR(cam->aspect(), 0.5625f, 1e-6f);
    EXPECT_NEAR(cam->ViewSize().x, 2 * halfW, 1e-4f);
}

TEST_F(CameraTest, FitWidthShowsTheWholeWidth) {
    // 20 / 0.5625 is 35.56 units of height, half of which is 17.78.
    EXPECT_NEAR(Camera::FitWidth(20), 17.78f, 0.005f);
    Camera* cam = MakeCamera("Cam", {0, 0, -10}, Camera::FitWidth(20));
    EXPECT_NEAR(cam->ViewSize().x, 20, 1e-4f);
}

TEST_F(CameraTest, CurrentFallsBackToTheFirstEnabledCamera) {
    Camera* main = MakeCamera("Main Camera", {0, 0, -10});
    Camera* other = MakeCamera("HomeCamera", {0, 0, -10});
    EXPECT_EQ(Camera::Current(), main);
    other->MakeCurrent();
    EXPECT_EQ(Camera::Current(), other);
    EXPECT_TRUE(other->isCurrent());
    EXPECT_FALSE(main->isCurrent());

    // Deactivating the chosen camera does not forget the choice: it is current again once it is
    // active.
    other->gameObject().SetActive(false);
    EXPECT_EQ(Camera::Current(), main);
    other->gameObject().SetActive(true);
    EXPECT_EQ(Camera::Current(), other);

    scene.Destroy(&other->gameObject());
    // The tick lets the scene carry out the Destroy before the fallback is checked.
    scene.Tick(1.0f / 60);
    EXPECT_EQ(Camera::Current(), main);
    main->SetEnabled(false);
    EXPECT_EQ(Camera::Current(), nullptr);
}

} // namespace
} // namespace maz::test
