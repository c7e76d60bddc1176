#include "PhysicsTestSupport.hpp"

#include <gtest/gtest.h>

#include <algorithm>

using namespace maz;
using namespace maz::test;

namespace {

using Log = std::vector<std::string>;

Log Sorted(Log v) {
    std::sort(v.begin(), v.end());
    return v;
}
long Count(const std::string& line) {
    return std::count(PhysicsLog().begin(), PhysicsLog().end(), line);
}

struct ContactsTest : ::testing::Test, PhysicsScene {};

TEST_F(ContactsTest, DeliveredAfterTheStepWithTheOtherCollidersObject) {
    // The hero: a dynamic body with a solid circle and a child trigger ring ("CoinCollector").
    GameObject* player = Circle("Player", {0, 0}, 10);
    Rigidbody2D* rb = Body(player);
    GameObject* collector = Circle("CoinCollector", {0, 0}, 10, true, player);
    collector->GetComponent<CircleCollider2D>()->SetRadius(10 + 2.5f); // after creation, as the maze does
    Record(player);
    Record(collector);
    GameObject* coin = Circle("Coin", {60, 0}, 3, true);
    ContactRecorder* coinRec = Record(coin);
    GameObject* wall = Box("Wall", {100, 0}, {20, 200});
    Record(wall);

    // Inside the callback the step is over: the hero's transform already shows the step's result,
    // and the world takes new colliders and answers queries about them.
    Vec3 seenAt;
    Collider2D* spawnedSeen = nullptr;
    Collider2D* spawned = nullptr;
    coinRec->onEnter = [&](GameObject&) {
        seenAt = player->transform().position();
        spawned = Box("Spark", {-300, 0}, {4, 4}, true)->GetComponent<Collider2D>();
        spawnedSeen = world().OverlapPoint({-300, 0});
    };

    rb->SetVelocity({250, 0}); // 5 units per step: the ring reaches the coin before the body does
    int steps = 0;
    while (coinRec->inside == 0 && steps < 40) {
        Step();
        ++steps;
    }
    ASSERT_EQ(coinRec->inside, 1);
    EXPECT_EQ(seenAt.x, player->transform().position().x);
    EXPECT_EQ(spawnedSeen, spawned);
    ASSERT_NE(spawned, nullptr);
    // The coin sees the collector child, not the body's object; the collector sees the coin; the
    // body's own object hears nothing of its child's trigger.
    EXPECT_EQ(Sorted(PhysicsLog()), (Log{"Coin:Enter(CoinCollector)", "CoinCollector:Enter(Coin)"}));

    // Running on into the wall: one collision enter on each side, no stay.
    PhysicsLog().clear();
    for (int i = 0; i < 40; ++i) {
        rb->SetVelocity({500, 0});
        Step();
    }
    EXPECT_EQ(Count("Player:Hit(Wall)"), 1);
    EXPECT_EQ(Count("Wall:Hit(Player)"), 1);
    EXPECT_EQ(Count("Coin:Exit(CoinCollector)"), 1);
    EXPECT_EQ(Count("CoinCollector:Enter(Wall)"), 1);
    EXPECT_NEAR(player->transform().position().x, 100 - 10 - 10, 0.5f); // held by the wall
    EXPECT_EQ(player->transform().position().z, 0);
}

struct PairCase {
    const char* name;
    RigidbodyType2D a;
    bool aHasBody; // without a body the collider is static

    bool aTrigger;
    RigidbodyType2D b;
    bool bHasBody;
    bool bTrigger;
};

struct SensorPairs : ::testing::TestWithParam<PairCase>, PhysicsScene {};

TEST_P(SensorPairs, ReportEnterAndExitOncePerSide) {
    const PairCase& pc = GetParam();
    GameObject* a = Box("A", {-200, 0}, {10, 10}, pc.aTrigger);
    if (pc.aHasBody) Body(a, pc.a);
    GameObject* b = Circle("B", {0, 0}, 8, pc.bTrigger);
    if (pc.bHasBody) Body(b, pc.b);
    Record(a);
    Record(b);
    Step(3);
    EXPECT_TRUE(PhysicsLog().empty());

    a->transform().SetPosition({5, 0, 0}); // teleport onto B by a transform write
    Step();
    Step(); // being inside reports nothing more
    EXPECT_EQ(PhysicsLog(), (Log{"A:Enter(B)", "B:Enter(A)"}));

    PhysicsLog().clear();
    a->transform().SetPosition({200, 0, 0});
    Step(2);
    EXPECT_EQ(PhysicsLog(), (Log{"A:Exit(B)", "B:Exit(A)"}));
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, SensorPairs,
    ::testing::Values(PairCase{"DynamicSensorStaticSensor", RigidbodyType2D::Dynamic, true, true,
                               RigidbodyType2D::Static, false, true},
                      PairCase{"StaticSensorStaticSensor", RigidbodyType2D::Static, false, true,
                               RigidbodyType2D::Static, false, true},
                      PairCase{"StaticSensorStaticSolid", RigidbodyType2D::Static, false, true,
                               RigidbodyType2D::Static, false, false},
                      PairCase{"KinematicSolidStaticSensor", RigidbodyType2D::Kinematic, true, false,
                               RigidbodyType2D::Static, false, true},
                      PairCase{"KinematicSensorKinematicSensor", RigidbodyType2D::Kinematic, true, true,
                               RigidbodyType2D::Kinematic, true, true}),
    [](const ::testing::TestParamInfo<PairCase>& i) { return std::string(i.param.name); });

// A block resting on a plate; the plate keeps a counter and must get its exit however the block goes.
enum class Removal { DisableCollider, DeactivateObject, DestroyObject, DestroyCollider };

struct ExitOnRemoval : ::testing::TestWithParam<Removal>, PhysicsScene {};

TEST_P(ExitOnRemoval, SendsExitToTheOtherSideOnce) {
    GameObject* plate = Box("Plate", {0, 0}, {40, 40}, true);
    ContactRecorder* plateRec = Record(plate);
    GameObject* block = Box("Block", {0, 0}, {10, 10});
    Body(block);
    ContactRecorder* blockRec = Record(block);
    Step(2);
    ASSERT_EQ(plateRec->inside, 1);
    ASSERT_EQ(blockRec->inside, 1);
    PhysicsLog().clear();

    switch (GetParam()) {
    case Removal::DisableCollider:
        block->GetComponent<Collider2D>()->SetEnabled(false);
        // The exit comes at once, to both sides (the block's object is still live).
        EXPECT_EQ(PhysicsLog(), (Log{"Plate:Exit(Block)", "Block:Exit(Plate)"}));
        break;
    case Removal::DeactivateObject:
        block->SetActive(false);
        EXPECT_EQ(PhysicsLog(), (Log{"Plate:Exit(Block)"}));
        break;
    case Removal::DestroyObject:
        scene.Destroy(block);
        break;
    case Removal::DestroyCollider:
        scene.Destroy(block->GetComponent<Collider2D>());
        break;
    }
    Step(3);
    EXPECT_EQ(plateRec->inside, 0);
    EXPECT_EQ(Count("Plate:Exit(Block)"), 1);

    if (GetParam() == Removal::DisableCollider) {
        PhysicsLog().clear();
        block->GetComponent<Collider2D>()->SetEnabled(true);
        Step();
        EXPECT_EQ(PhysicsLog(), (Log{"Plate:Enter(Block)", "Block:Enter(Plate)"}));
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, ExitOnRemoval,
                         ::testing::Values(Removal::DisableCollider, Removal::DeactivateObject,
                                           Removal::DestroyObject, Removal::DestroyCollider));

TEST_F(ContactsTest, CallbacksMayRemoveCollidersOfPairsStillQueued) {
    // Two coins reached in the same step; whichever is dispatched first switches the other off
    // before that one's enter is due: the second coin must hear nothing (no exit without an enter),
    // and the hero ends with one coin inside.
    GameObject* hero = Circle("Hero", {-300, 0}, 10, true);
    Body(hero);
    ContactRecorder* heroRec = Record(hero);
    GameObject* coins[2] = {Circle("C1", {0, 0}, 4, true), Circle("C2", {9, 0}, 4, true)};
    ContactRecorder* recs[2] = {Record(coins[0]), Record(coins[1])};
    for (int i = 0; i < 2; ++i)
        recs[i]->onEnter = [&, other = coins[1 - i]](GameObject&) {
            other->GetComponent<Collider2D>()->SetEnabled(false);
        };
    Step();
    hero->transform().SetPosition({4.5f, 0, 0});
    Step(3);
    EXPECT_EQ(heroRec->inside, 1);
    EXPECT_EQ(recs[0]->inside + recs[1]->inside, 1);
    ASSERT_EQ(PhysicsLog().size(), 2u) << ::testing::PrintToString(PhysicsLog());
    EXPECT_EQ(PhysicsLog()[0].rfind("Hero:Enter(C", 0), 0u);
}

TEST_F(ContactsTest, TransformWritesMoveCollidersForQueriesAndTheNextStep) {
    // A static box teleported: an immediate query sees it at the new place.
    GameObject* stone = Box("Stone", {0, 0}, {10, 10}, true);
    EXPECT_EQ(world().OverlapPoint({0, 0}), stone->GetComponent<Collider2D>()); // created this frame
    stone->transform().SetPosition({100, 0, 0});
    EXPECT_EQ(world().OverlapPoint({0, 0}), nullptr);
    EXPECT_EQ(world().OverlapPoint({100, 0}), stone->GetComponent<Collider2D>());

    // Moved with its parent, and scaled with it (lossy scale).
    GameObject* holder = scene.CreateObject("Holder", Vec3{0, 0, 0});
    stone->SetParent(holder, true);
    holder->transform().SetPosition({0, 50, 0});
    EXPECT_EQ(world().OverlapPoint({100, 50}), stone->GetComponent<Collider2D>());
    EXPECT_EQ(world().OverlapPoint({100, 58}), nullptr);
    holder->transform().SetLocalScale({1, 2, 1});
    EXPECT_EQ(world().OverlapPoint({100, 58}), stone->GetComponent<Collider2D>());

    // The next step sees the teleport: a dynamic sensor waiting at the new place hears it.
    GameObject* npc = Circle("NPC", {-100, -100}, 6, true);
    Body(npc, RigidbodyType2D::Kinematic);
    Record(npc);
    Record(stone);
    Step();
    holder->transform().SetPosition({-100, -100, 0});
    stone->transform().SetLocalPosition({0, 0, 0});
    Step();
    EXPECT_EQ(PhysicsLog(), (Log{"Stone:Enter(NPC)", "NPC:Enter(Stone)"}));

    // Put under a body, it becomes part of that body and rides along with it.
    Rigidbody2D* cart = Body(scene.CreateObject("Cart", Vec3{300, 0, 0}));
    stone->SetParent(&cart->gameObject(), false);
    EXPECT_EQ(stone->GetComponent<Collider2D>()->attachedRigidbody(), cart);
    cart->SetVelocity({100, 0});
    Step(5);
    EXPECT_EQ(world().OverlapPoint({310, 0}), stone->GetComponent<Collider2D>());
}

} // namespace

namespace {

TEST_F(ContactsTest, KinematicMovePositionArrivesInOneStepAndPushesTheHero) {
    GameObject* slider = Box("Slider", {0, 0}, {20, 20});
    Rigidbody2D* rb = Body(slider, RigidbodyType2D::Kinematic);
    GameObject* player = Circle("Player", {40, 0}, 10);
    Body(player);
    Record(slider);
    Step();
    rb->MovePosition({10, 0});
    Step();
    EXPECT_NEAR(slider->transform().position().x, 10, 1e-3f);
    EXPECT_EQ(rb->velocity(), (Vec2{0, 0})); // restored after the step
    for (int i = 1; i <= 10; ++i) {
        rb->MovePosition({10.0f + 4 * i, 0});
        Step();
    }
    EXPECT_NEAR(slider->transform().position().x, 50, 1e-3f);
    EXPECT_GT(player->transform().position().x, 50 + 10 + 10 - 0.5f); // pushed ahead of it
    EXPECT_EQ(PhysicsLog(), (Log{"Slider:Hit(Player)"}));
}

} // namespace

namespace {

// A body that may sleep does, once it has lain still; whatever should reach it still does. Each
// case lets a resting block fall asleep, then brings something to it, and expects what an awake
// block would get: the trigger's enter, or being pushed out of the way.
TEST(SleepingBodies, WakeForEverythingThatReachesThem) {
    struct Case {
        const char* what;
        std::function<void(PhysicsScene&, GameObject* block)> act;
        bool entersTrigger; // else: pushed aside
    } cases[] = {
        {"a trigger moved over it",
         [](PhysicsScene& s, GameObject*) {
             s.Box("Plate", {200, 0}, {30, 30}, true)->transform().SetPosition({5, 0, 0});
         },
         true},
        {"teleported onto a trigger",
         [](PhysicsScene& s, GameObject* block) {
             s.Box("Plate", {200, 0}, {30, 30}, true);
             block->transform().SetPosition({200, 0, 0});
         },
         true},
        {"a wall switched on over it",
         [](PhysicsScene& s, GameObject*) {
             GameObject* wall = s.Box("Wall", {-12, 0}, {20, 40});
             wall->SetActive(false);
             s.Step();
             wall->SetActive(true);
         },
         false},
        {"a kinematic body driven into it",
         [](PhysicsScene& s, GameObject*) {
             GameObject* slider = s.Box("Slider", {-40, 0}, {20, 20});
             PhysicsScene::Body(slider, RigidbodyType2D::Kinematic)->SetVelocity({100, 0});
         },
         false},
        {"a body running into it",
         [](PhysicsScene& s, GameObject*) {
             GameObject* hero = s.Circle("Hero", {-40, 0}, 6);
             PhysicsScene::Body(hero)->SetVelocity({100, 0});
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PhysicsScene s;
        GameObject* block = s.Box("Block", {0, 0}, {18, 18});
        Rigidbody2D* rb = PhysicsScene::Body(block);
        rb->SetLinearDamping(10);
        rb->SetSleepAllowed(true);
        PhysicsScene::Record(block);
        s.Step(50);
        ASSERT_TRUE(rb->isSleeping());
        const Vec3 before = block->transform().position();
        c.act(s, block);
        s.Step(25);
        if (c.entersTrigger) {
            EXPECT_EQ(PhysicsLog(), (Log{"Block:Enter(Plate)"}));
        } else {
            EXPECT_GT(block->transform().position().x, before.x + 2) << "pushed aside";
        }
        s.scene.DestroyAll();
    }
}

} // namespace
