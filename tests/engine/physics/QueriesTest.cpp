#include "PhysicsTestSupport.hpp"

#include "engine/physics/PolygonCollider2D.hpp"
#include "engine/physics/TilemapCollider2D.hpp"

#include <gtest/gtest.h>

using namespace maz;
using namespace maz::test;

namespace {

struct QueriesTest : ::testing::Test, PhysicsScene {
    Collider2D* Of(GameObject* g) { return g->GetComponent<Collider2D>(); }
};

TEST_F(QueriesTest, RayFromInsideAColliderReportsThatColliderFirst) {
    // Home fields: the downward ray from a point inside a field must name the field.
    GameObject* field = Box("Field", {0, 0}, {20, 20});
    GameObject* below = Box("Below", {0, -50}, {20, 20}, true);
    below->SetLayer(3);

    RaycastHit2D hit = world().Raycast({0, 0}, {0, -1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, Of(field));
    EXPECT_EQ(hit.object, field);
    EXPECT_EQ(hit.distance, 0);
    EXPECT_EQ(hit.normal, (Vec2{0, 1}));

    // From outside: the nearest surface, with its normal; triggers count.
    hit = world().Raycast({0, 30}, {0, -1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, Of(field));
    EXPECT_NEAR(hit.distance, 20, 0.05f);
    EXPECT_NEAR(hit.point.y, 10, 0.05f);
    EXPECT_NEAR(hit.normal.y, 1, 1e-4f);
    hit = world().Raycast({0, -25}, {0, -1});
    EXPECT_EQ(hit.collider, Of(below));

    // Masks are by object layer; a short ray misses.
    hit = world().Raycast({0, 0}, {0, -1}, 1000, LayerBit(3));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, Of(below));
    EXPECT_NEAR(hit.distance, 40, 0.05f);
    EXPECT_FALSE(world().Raycast({0, 30}, {0, -1}, 15));

    std::vector<RaycastHit2D> all = world().RaycastAll({0, 0}, {0, -1});
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider, Of(field));
    EXPECT_EQ(all[0].distance, 0);
    EXPECT_EQ(all[1].collider, Of(below));
}

TEST_F(QueriesTest, CircleCastAndOverlaps) {
    GameObject* wall = Box("Wall", {50, 0}, {10, 100});
    Collider2D* w = Of(wall);

    RaycastHit2D hit = world().CircleCast({0, 0}, 5, {1, 0}, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, w);
    EXPECT_NEAR(hit.distance, 40, 0.3f); // wall face at 45, less the radius
    EXPECT_NEAR(hit.normal.x, -1, 1e-3f);
    EXPECT_NEAR(hit.point.x, 45, 0.3f);
    EXPECT_FALSE(world().CircleCast({0, 0}, 5, {1, 0}, 30));
    EXPECT_FALSE(world().CircleCast({0, 0}, 5, {0, 1}, 100));
    hit = world().CircleCast({42, 0}, 5, {-1, 0}, 100); // starts overlapping
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.distance, 0);

    EXPECT_EQ(world().OverlapCircle({38, 0}, 8), w);
    EXPECT_EQ(world().OverlapCircle({30, 0}, 8), nullptr);

    // The lower z wins a point shared by two colliders.
    GameObject* front = Box("Front", {50, 0}, {4, 4}, true);
    front->transform().SetPositionZ(-1);
    EXPECT_EQ(world().OverlapPoint({50, 0}), Of(front));
    EXPECT_EQ(world().OverlapPointAll({50, 0}).size(), 2u);
}

TEST_F(QueriesTest, WallsPolygonsAndScaledCircles) {
    // The maze hedges: one collider, one body, one fixture per cell.
    GameObject* walls = scene.CreateObject("Walls");
    auto* tiles = walls->AddComponent<TilemapCollider2D>();
    for (int i = 0; i < 10; ++i)
        tiles->AddCell(Rect{i * 20.0f, 0, 20, 20});
    EXPECT_EQ(world().OverlapPoint({190, 10}), tiles);
    EXPECT_EQ(world().OverlapPoint({210, 10}), nullptr);
    EXPECT_EQ(world().bodyCount(), 1u);
    EXPECT_EQ(world().fixtureCount(), 10u);

    // A concave "L": its notch is empty.
    GameObject* l = scene.CreateObject("L", Vec3{0, 100, 0});
    auto* poly = l->AddComponent<PolygonCollider2D>();
    poly->SetPoints({{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}});
    EXPECT_EQ(world().OverlapPoint({5, 115}), poly);
    EXPECT_EQ(world().OverlapPoint({15, 105}), poly);
    EXPECT_EQ(world().OverlapPoint({15, 115}), nullptr);

    // A radius changed at run time, and a scaled object, take effect for the next query.
    GameObject* ring = Circle("Ring", {0, -100}, 10, true);
    EXPECT_EQ(world().OverlapPoint({11.5f, -100}), nullptr);
    ring->GetComponent<CircleCollider2D>()->SetRadius(10 + 2.5f);
    EXPECT_EQ(world().OverlapPoint({11.5f, -100}), Of(ring));
    ring->transform().SetLocalScale({2, 0.5f, 1});
    EXPECT_EQ(world().OverlapPoint({24, -100}), Of(ring)); // radius follows the larger axis
}

TEST_F(QueriesTest, WorldScaleIsASetting) {
    GameObject* box = Box("Box", {0, 0}, {20, 20});
    GameObject* ball = Circle("Ball", {-100, 0}, 5);
    Rigidbody2D* rb = Body(ball);
    rb->SetVelocity({100, 0});
    Step(10);
    world().SetWorldScale(0.5f);
    EXPECT_NEAR(rb->velocity().x, 100, 1e-3f);
    Step(10);
    EXPECT_NEAR(ball->transform().position().x, -60, 0.5f);
    EXPECT_EQ(world().OverlapPoint({9, 9}), Of(box));
    RaycastHit2D hit = world().Raycast({-30, 0}, {1, 0});
    EXPECT_NEAR(hit.distance, 20, 0.05f);
}

// Standing colliders are not re-read every step; every kind of change must still reach them: a
// write to a grandparent, a new parent (keeping the local place), a turn, a scale.
TEST_F(QueriesTest, StillCollidersFollowEveryChangeOnTheirChain) {
    GameObject* grand = scene.CreateObject("Grand", Vec3{0, 0, 0});
    GameObject* parent = scene.CreateObject("Parent", Vec3{0, 0, 0}, grand);
    GameObject* box = Box("Box", {0, 0}, {10, 10}, false, parent);
    GameObject* other = scene.CreateObject("Other", Vec3{500, 0, 0});
    Step(3);
    EXPECT_EQ(world().OverlapPoint({0, 0}), Of(box));

    grand->transform().SetPosition({100, 0, 0});
    Step();
    EXPECT_EQ(world().OverlapPoint({0, 0}), nullptr);
    EXPECT_EQ(world().OverlapPoint({100, 0}), Of(box));

    box->SetParent(other, false);
    Step();
    EXPECT_EQ(world().OverlapPoint({100, 0}), nullptr);
    EXPECT_EQ(world().OverlapPoint({500, 0}), Of(box));

    other->transform().SetLocalScale({4, 1, 1});
    Step();
    EXPECT_EQ(world().OverlapPoint({518, 0}), Of(box));
    other->transform().SetLocalRotationZ(90);
    Step(2);
    EXPECT_EQ(world().OverlapPoint({500, 18}), Of(box));
    EXPECT_EQ(world().OverlapPoint({518, 0}), nullptr);
}

} // namespace
