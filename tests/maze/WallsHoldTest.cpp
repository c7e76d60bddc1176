#include "MazeTestSupport.hpp"

#include <cmath>

using namespace maz;
using namespace maz::test;

namespace {

struct WallsHold : MazeFixture {};

const std::pair<const char, PieceSpec> kCoin{'c', {"Coin", {{"currencyType", "GOLD"}}}};

// Walls hold, and hold firm: each case runs the hero into something at the top speed the game
// gives it (a speed of 60 doubled by a full speed skill) and at four times that, and checks on
// every frame that the watched piece's centre stays in the room it started in, no nearer to a
// wall than its own half size less a unit of give. A step without time-of-impact sweeps lets the
// hero sink 2 units into a hedge at top speed (4.5 at four times), which this catches.
TEST_F(WallsHold, NothingPassesOrSinksIntoHedgesOrClosedDoorsAtTopSpeed) {
    struct Case {
        const char* what;
        std::vector<std::string> grid;
        Legend legend;
        Vec2 stick;
        const char* watched; // the piece that must stay in the room
        float halfSize;
        Rect room; // open cells around the start, world units
    } cases[] = {
        {"a hedge ahead",
         {"########", "#P..#cE#", "########"},
         {kCoin, {'E', {"Exit", {}}}},
         {1, 0},
         "Player",
         6.5f,
         {20, 20, 60, 20}},
        {"a closed door ahead",
         {"#########", "#P..D.cE#", "#########"},
         {kCoin, {'E', {"Exit", {}}}, {'D', {"Door", {{"orientation", "VERTICAL"}, {"needs", "RED"}}}}},
         {1, 0},
         "Player",
         6.5f,
         {20, 20, 60, 20}},
        {"into a corner",
         {"######", "#..#E#", "#P.#c#", "######"},
         {kCoin, {'E', {"Exit", {}}}},
         {-0.7071f, -0.7071f},
         "Player",
         6.5f,
         {20, 20, 40, 40}},
        {"a block pushed into a hedge", // pushed while its dropped timer keeps the hero from taking it
         {"########", "#PB.#cE#", "########"},
         {kCoin, {'E', {"Exit", {}}}, {'B', {"Block", {}}}},
         {1, 0},
         "Block",
         9.0f,
         {20, 20, 60, 20}},
    };
    for (float speed : {120.0f, 480.0f}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " at speed " + std::to_string(static_cast<int>(speed)));
            Legend legend = c.legend;
            legend.insert({'P', {"Player", {{"speed", std::to_string(speed)}}}});
            Play(c.grid, legend);
            GameObject* watched = scene.Find(c.watched);
            ASSERT_NE(watched, nullptr);
            Ref<GameObject> ref = watched;
            Input::SetStickOverride(c.stick, true);
            const float give = 1.0f;
            float nearest = 1e9f; // the closest the centre came to the room's far wall
            for (int frame = 0; frame < 24 && ref; ++frame) {
                Frames(1);
                Vec3 p = ref.Get()->transform().position();
                EXPECT_GE(p.x, c.room.x + c.halfSize - give) << "frame " << frame;
                EXPECT_LE(p.x, c.room.x + c.room.w - c.halfSize + give) << "frame " << frame;
                EXPECT_GE(p.y, c.room.y + c.halfSize - give) << "frame " << frame;
                EXPECT_LE(p.y, c.room.y + c.room.h - c.halfSize + give) << "frame " << frame;
                float toWall = c.stick.x > 0 ? c.room.x + c.room.w - p.x : p.x - c.room.x;
                nearest = std::min(nearest, toWall);
            }
            EXPECT_TRUE(ref) << "still in the level";
            EXPECT_LT(nearest, c.halfSize + give) << "it reached the wall";
            Input::SetStickOverride({0, 0}, false);
            EXPECT_TRUE(match->goals.empty()) << "the exit behind the wall was never reached";
            manager()->DestroyGame();
            Frames(1);
        }
    }
}

} // namespace
