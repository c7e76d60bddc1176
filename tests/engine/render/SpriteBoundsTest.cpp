/*
 * Checks the world-space box that SpriteRenderer reports for a sprite. Each case builds a fresh
 * scene, sets the transform and the renderer, and compares both corners of the box with values
 * worked out by hand. A second test covers the sliced mode and a renderer without a sprite.
 */
#include "RenderTestSupport.hpp"

namespace maz::test {
namespace {

// A 64x32 pixel sprite at 32 pixels per unit is 2 x 1 units.
TEST(SpriteBounds, FollowPivotScaleFlipRotationAndParent) {
    // In the second case the scaled sprite is 4 x 3 units with its pivot a quarter in from the
    // left, so x runs from 10 - 1 = 9 to 13. Unflipped at scale 1 it would span 9.5 to 11.5;
    // mirroring about x = 10 gives 8.5 to 10.5.
    struct Case {
        const char* name;
        Vec2 pivot;
        Vec3 scale;
        float rotation;
        bool flipX;
        bool underParent; // parent at (1,1,1) with scale 2
        Vec3 min, max;
    } cases[] = {
        {"centre pivot", {0.5f, 0.5f}, {1, 1, 1}, 0, false, false, {9, 4.5f, 3}, {11, 5.5f, 3}},
        {"pivot and scale", {0.25f, 0}, {2, 3, 1}, 0, false, false, {9, 5, 3}, {13, 8, 3}},
        {"flip mirrors about the pivot", {0.25f, 0}, {1, 1, 1}, 0, true, false, {8.5f, 5, 3}, {10.5f, 6, 3}},
        {"negative scale mirrors", {0.25f, 0}, {-1, 1, 1}, 0, false, false, {8.5f, 5, 3}, {10.5f, 6, 3}},
        {"quarter turn", {0.5f, 0.5f}, {1, 1, 1}, 90, false, false, {9.5f, 4, 3}, {10.5f, 6, 3}},
        {"parent", {0.5f, 0.5f}, {1, 1, 1}, 0, false, true, {19, 10, 4}, {23, 12, 4}}, // child at world
                                                                                       // (21,11,4)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        GameObject* parent = c.underParent ? scene.CreateObject("P", Vec3{1, 1, 1}) : nullptr;
        // The child lands at 1 + 2 * 10 = 21 and 1 + 2 * 5 = 11, while z is only shifted, to 4.
        if (parent) parent->transform().SetLocalScale({2, 2, 1});
        GameObject* g = scene.CreateObject("S", Vec3{10, 5, 3}, parent);
        g->transform().SetLocalScale(c.scale);
        g->transform().SetLocalRotationZ(c.rotation);
        auto* r = g->AddComponent<SpriteRenderer>();
        r->sprite = SolidSprite(64, 32, 32, c.pivot);
        r->flipX = c.flipX;
        Bounds b = r->Bounds();
        EXPECT_NEAR(b.min.x, c.min.x, 1e-4f);
        EXPECT_NEAR(b.min.y, c.min.y, 1e-4f);
        EXPECT_NEAR(b.min.z, c.min.z, 1e-4f);
        EXPECT_NEAR(b.max.x, c.max.x, 1e-4f);
        EXPECT_NEAR(b.max.y, c.max.y, 1e-4f);
        EXPECT_NEAR(b.max.z, c.max.z, 1e-4f);
    }
}

TEST(SpriteBounds, SlicedUsesItsSizeAndNoSpriteIsAPoint) {
    Scene scene;
    auto* r = scene.CreateObject("S", Vec3{1, 2, 0})->AddComponent<SpriteRenderer>();
    // With no sprite set, the box shrinks to the object's position.
    EXPECT_EQ(r->Bounds().Size(), (Vec3{0, 0, 0}));
    EXPECT_EQ(r->Bounds().min, (Vec3{1, 2, 0}));
    r->sprite = SolidSprite(64, 32, 32, {0, 0});
    r->drawMode = SpriteDrawMode::Sliced;
    // The size is in units and replaces the sprite's own 2 x 1; with the pivot at the corner, the
    // box runs from (1,2) to (1 + 5, 2 + 0.5).
    r->size = {5, 0.5f};
    EXPECT_EQ(r->Bounds().min, (Vec3{1, 2, 0}));
    EXPECT_EQ(r->Bounds().max, (Vec3{6, 2.5f, 0}));
}

} // namespace
} // namespace maz::test
