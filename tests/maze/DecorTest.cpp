// The living decor: a beam over a mirror to a receiver, NPCs on their beacons and on a random walk.
#include "MazeTestSupport.hpp"

#include "engine/platform/Random.hpp"
#include "engine/render/LineRenderer.hpp"
#include "maze/decor/CustomMapProvider.hpp"
#include "maze/decor/LightBeam.hpp"
#include "maze/decor/NPC_Component.hpp"

namespace maz {
namespace {

using test::Legend;

struct Decor : test::MazeFixture {};

// The emitter at the bottom right shines up into a mirror that turns the beam left, along the top
// row, to the receiver in the top-left corner.
TEST_F(Decor, ABeamReachesAReceiverOverAMirror) {
    struct Case {
        const char* reflections;
        bool lit;
        size_t points;
    };
    for (const Case& c : {Case{"8", true, 3}, Case{"0", false, 2}}) {
        SCOPED_TRACE(c.reflections);
        infos.clear();
        Play({"#######", "#R...M#", "#.....#", "#P.c.E#", "#....^#", "#######"},
             Legend{{'P', {"Player", {}}},
                    {'R', {"Receiver", {}}},
                    {'M', {"Mirror", {{"facing", "BACKSLASH"}}}},
                    {'^', {"Emitter", {{"direction", "UP"}, {"maxReflections", c.reflections}}}},
                    {'c', {"Coin", {{"currencyType", "GOLD"}}}},
                    {'E', {"Exit", {}}}});
        Frames(3);
        auto* receiver = scene.FindObjectOfType<ReceiverScript>();
        auto* beam = scene.FindObjectOfType<BeamScript>();
        ASSERT_NE(receiver, nullptr);
        ASSERT_NE(beam, nullptr);
        EXPECT_EQ(receiver->isActive, c.lit);
        const auto& pts = beam->gameObject().GetComponent<LineRenderer>()->positions();
        ASSERT_EQ(pts.size(), c.points);
        GameObject* mirror = scene.Find("Mirror");
        EXPECT_NEAR(pts[1].x, mirror->transform().position().x, 1.5f); // up the mirror's column
        if (c.lit) {
            EXPECT_NEAR(pts[2].y, receiver->gameObject().transform().position().y, 5.0f); // inside its box
            EXPECT_NE(std::find(infos.begin(), infos.end(), "Receiver Active"), infos.end());
        }
        manager()->DestroyGame();
        Frames(1);
    }
}

TEST_F(Decor, AnNpcTurnsAtItsBeacons) {
    // Beacon 1 (under the NPC) sends it walking to beacon 2, four tiles right, which sends it back.
    Play({"#########", "#1...2..#", "#P.c...E#", "#########"},
         Legend{{'1', {"NPC", {{"walkingSpeed", "40"}}}},
                {'1',
                 {"Beacon",
                  {{"beacon", "1"},
                   {"targetBeacon", "2"},
                   {"transitionDelay_min", "0.2"},
                   {"transitionDelay_max", "0.2"}}}},
                {'2',
                 {"Beacon",
                  {{"beacon", "2"},
                   {"targetBeacon", "1"},
                   {"transitionDelay_min", "0.2"},
                   {"transitionDelay_max", "0.2"}}}},
                {'P', {"Player", {}}},
                {'c', {"Coin", {{"currencyType", "GOLD"}}}},
                {'E', {"Exit", {}}}});
    auto* npc = scene.FindObjectOfType<NPC_Component>();
    ASSERT_NE(npc, nullptr);
    const float start = npc->gameObject().transform().position().x;
    Seconds(0.5f);
    EXPECT_EQ(npc->state, NPCState::Walking);
    EXPECT_GT(npc->gameObject().transform().position().x, start);
    EXPECT_FALSE(npc->_facingRight); // the figure faces right as drawn
    float furthest = start;
    for (int i = 0; i < 60 * 3; ++i) {
        Frames(1);
        furthest = std::max(furthest, npc->gameObject().transform().position().x);
    }
    // It turns where it touches beacon 2, a little before the beacon's centre.
    EXPECT_GT(furthest, start + 60);
    EXPECT_LE(furthest, start + 80.01f);
    EXPECT_LT(npc->gameObject().transform().position().x, furthest - 10); // on its way back
    EXPECT_TRUE(npc->_facingRight);
    EXPECT_LT(npc->gameObject().transform().localScale().x, 0); // mirrored, once
    EXPECT_EQ(npc->state, NPCState::Walking);
}

TEST_F(Decor, ARandomWalkerFacingAWallTakesATinyStep) {
    Random::Seed(5);
    // Boxed in by hedges on every side: any chosen target lies behind a wall.
    Play({"#####", "#P.E#", "#c###", "#####", "#N###", "#####"},
         Legend{{'N', {"NPC", {{"randomWalk", "Running"}, {"minWaitTime", "0.1"}, {"maxWaitTime", "0.1"}}}},
                {'P', {"Player", {}}},
                {'c', {"Coin", {{"currencyType", "GOLD"}}}},
                {'E', {"Exit", {}}}});
    auto* walk = scene.FindObjectOfType<RandomWalkComponent>();
    ASSERT_NE(walk, nullptr);
    const Vec3 at = walk->gameObject().transform().position();
    const Vec3 target = walk->ChooseTarget();
    EXPECT_NEAR(target.x, at.x - 0.1f, 1e-4f);
    EXPECT_NEAR(target.y, at.y - 0.1f, 1e-4f);
    // Each pause ends in such a step: a second of it stays well inside the cell.
    Seconds(1);
    const Vec3 now = walk->gameObject().transform().position();
    EXPECT_LT(now.x, at.x);
    EXPECT_GT(now.x, at.x - 1.5f);
    EXPECT_NEAR(now.x - at.x, now.y - at.y, 1e-3f);
}

TEST(CustomMap, TheFixedMapIsASquareWithASquareHole) {
    NavigationMap map = CustomMapProvider::FixedMap();
    EXPECT_EQ(map.outline, (std::vector<Vec2>{{-10, -10}, {10, -10}, {10, 10}, {-10, 10}}));
    ASSERT_EQ(map.obstacles.size(), 1u);
    EXPECT_EQ(map.obstacles[0], (std::vector<Vec2>{{-5, -5}, {-5, 5}, {5, 5}, {5, -5}}));
}

} // namespace
} // namespace maz
