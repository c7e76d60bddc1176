// Plays shipped levels through the real physics: a small bot walks cell by cell (breadth-first over
// the floor) to each stop of a route written from the level's sketch, carrying and dropping
// blocks, riding portals and timing slider crossings on the way, and the level must end in a win with every
// coin taken.
#include "MazeTestSupport.hpp"

#include "maze/level/LevelMap.hpp"
#include "maze/pieces/SliderComponent.hpp"
#include "maze/sandbox/SandboxMatchComponent.hpp"
#include "templates/maze/MazeSandbox.hpp"

#include <deque>
#include <sstream>

using namespace maz;
using namespace maz::test;

namespace {

// A stop of a route: go to a cell (as drawn, row 0 at the top), then maybe act.
struct Stop {
    int x, row;
    // Drop the carried block here; ride the portal here; dip into the cell when the sliders are
    // clear of it and step back out; cross: wait until the sliders are clear of the cell, then go
    // through it on to the next stop.
    enum Act { None, Drop, Ride, Dip, Cross } act = None;
    Vec2 face{}; // Drop: turn this way first (towards the water to fill)
};

struct LevelRuns : MazeScene {
    LevelMap map;
    SandboxMatchComponent* match = nullptr;

    void Start(int level) {
        std::string path = MAZManager::ShippedLevels()[static_cast<size_t>(level - 1)];
        auto loaded = LoadLevelMap(path);
        ASSERT_TRUE(loaded.ok());
        map = *loaded.map;
        BuildMazeSandbox(scene, path);
        match = scene.FindObjectOfType<SandboxMatchComponent>();
        match->restartDelay = 1000; // stay on the won level
        Frames(40);                 // blocks become takeable
    }
    GameObject* Hero() { return scene.FindWithTag("Player"); }
    Vec2 HeroAt() { return Hero()->transform().position().xy(); }
    std::pair<int, int> CellOf(Vec2 p) {
        return {static_cast<int>(std::floor(p.x / LevelMap::kTileUnits)),
                static_cast<int>(std::floor(p.y / LevelMap::kTileUnits))};
    }
    bool Walkable(int x, int y) {
        CellKind k = map.Cell(x, y);
        return k == CellKind::Floor || k == CellKind::Water;
    }
    std::vector<std::pair<int, int>> Path(std::pair<int, int> from, std::pair<int, int> to) {
        std::map<std::pair<int, int>, std::pair<int, int>> came;
        std::deque<std::pair<int, int>> open{from};
        came[from] = from;
        while (!open.empty()) {
            auto c = open.front();
            open.pop_front();
            if (c == to) break;
            for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                std::pair<int, int> n{c.first + dx, c.second + dy};
                if (!Walkable(n.first, n.second) || came.count(n)) continue;
                came[n] = c;
                open.push_back(n);
            }
        }
        std::vector<std::pair<int, int>> out;
        if (!came.count(to)) return out;
        for (auto c = to; c != from; c = came[c])
            out.insert(out.begin(), c);
        return out;
    }
    // Walks to the centre of a cell; false when the hero is stuck on the way.
    bool GoTo(int x, int row) {
        std::pair<int, int> target{x, map.height - 1 - row};
        for (auto cell : Path(CellOf(HeroAt()), target)) {
            Vec2 c = map.CellCenter(cell.first, cell.second);
            int frames = 0;
            while (Vec2::Distance(HeroAt(), c) > 2.5f && match->matchesWon() == 0) {
                if (++frames > 180) {
                    Input::SetStickOverride({0, 0}, false);
                    return false;
                }
                Input::SetStickOverride((c - HeroAt()).Normalized(), true);
                Frames(1);
                if (!Hero()) return false;
            }
        }
        Input::SetStickOverride({0, 0}, false);
        Frames(2);
        return true;
    }
    // Waits (at most 8 s) until every slider's moving part is at least `gap` units from x and
    // moving away from it.
    bool WaitForSliders(Vec2 at, float gap) {
        std::map<SliderComponent*, float> last;
        for (int frame = 0; frame < 8 * 60; ++frame) {
            bool clear = frame > 0;
            for (SliderComponent* s : scene.FindObjectsOfType<SliderComponent>()) {
                Vec2 p = s->sprite->transform().position().xy();
                if (std::fabs(p.y - at.y) > 25) continue;
                float d = std::fabs(p.x - at.x);
                if (d < gap || (last.count(s) && d < last[s])) clear = false;
                last[s] = d;
            }
            if (clear) return true;
            Frames(1);
        }
        return false;
    }
    void Play(int level, const std::vector<Stop>& route) {
        Start(level);
        const size_t coins = scene.FindAllWithTag("Coin").size();
        for (size_t i = 0; i < route.size(); ++i) {
            const Stop& s = route[i];
            std::ostringstream where;
            where << "level " << level << " stop " << i << " (" << s.x << "," << s.row << ")";
            ASSERT_NE(Hero(), nullptr) << where.str() << ": the hero died";
            if (s.act == Stop::Dip) {
                auto back = CellOf(HeroAt());
                ASSERT_TRUE(WaitForSliders(map.CellCenter(s.x, map.height - 1 - s.row), 50)) << where.str();
                ASSERT_TRUE(GoTo(s.x, s.row)) << where.str();
                ASSERT_TRUE(GoTo(back.first, map.height - 1 - back.second)) << where.str();
                continue;
            }
            if (s.act == Stop::Cross) {
                ASSERT_LT(i + 1, route.size()) << where.str() << ": nothing to cross to";
                const Stop& next = route[i + 1];
                ASSERT_TRUE(WaitForSliders(map.CellCenter(s.x, map.height - 1 - s.row), 50)) << where.str();
                ASSERT_TRUE(GoTo(s.x, s.row)) << where.str();
                ASSERT_TRUE(GoTo(next.x, next.row)) << where.str();
                ++i;
                continue;
            }
            ASSERT_TRUE(GoTo(s.x, s.row)) << where.str() << ": stuck at " << HeroAt().x << "," << HeroAt().y;
            if (s.act == Stop::Drop) {
                ASSERT_TRUE(Hero()->GetComponent<PlayerComponent>()->isCarryingBlock) << where.str();
                if (s.face.SqrLength() > 0) {
                    Input::SetStickOverride(s.face, true);
                    Frames(6);
                    Input::SetStickOverride({0, 0}, false);
                    Frames(1);
                }
                Hero()->GetComponent<PlayerComponent>()->DropBlock();
                Frames(20);
            } else if (s.act == Stop::Ride) {
                Frames(110); // 1.5 s in the portal, and the ride
            }
        }
        Frames(10);
        EXPECT_EQ(match->matchesWon(), 1) << "level " << level;
        Bank* bank = scene.FindWithTag("Bank")->GetComponent<Bank>();
        int collected = 0;
        for (auto& [type, n] : bank->balance())
            collected += n - Bank::StartingCount(type);
        EXPECT_EQ(collected, static_cast<int>(coins)) << "level " << level;
        EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors[0]);
    }
};

TEST_F(LevelRuns, TheSilverKey) {
    Play(8, {{1, 7}, {3, 4}, {1, 4}, {6, 5}, {4, 1}});
}

TEST_F(LevelRuns, HedgeGates) {
    Play(9, {{3, 7}, {9, 7}, {8, 5}, {7, 2}, {2, 5}, {4, 1}, {1, 1}});
}

TEST_F(LevelRuns, PullTheLever) {
    Play(10, {{1, 9}, {9, 9}, {4, 7}, {3, 5}, {1, 3}, {8, 5}, {9, 3}, {5, 1}});
}

TEST_F(LevelRuns, HeavyStones) {
    Play(11, {{4, 7}, {6, 7}, {2, 4}, {1, 3}, {8, 4, Stop::Drop}, {9, 3}, {6, 2}, {3, 1}, {1, 1}});
}

TEST_F(LevelRuns, AcrossThePond) {
    Play(12, {{4, 8},
              {6, 8},
              {3, 7},
              {5, 5, Stop::Drop},
              {7, 7},
              {5, 4, Stop::Drop},
              {3, 5},
              {7, 5},
              {1, 1},
              {1, 3},
              {9, 3},
              {9, 1},
              {5, 1}});
}

TEST_F(LevelRuns, BluePortals) {
    Play(13, {{9, 9}, {1, 9, Stop::Ride}, {6, 1}, {9, 3}, {5, 7}, {9, 7}, {1, 3}, {4, 1}, {1, 1}});
}

TEST_F(LevelRuns, PowerThePortal) {
    Play(15, {{1, 9}, {10, 9}, {3, 5}, {5, 5}, {8, 5}, {1, 3, Stop::Ride}, {8, 1}, {4, 1}, {1, 1}});
}

TEST_F(LevelRuns, LockedPlate) {
    Play(16, {{1, 9}, {11, 9}, {4, 7}, {10, 7}, {1, 3}, {11, 3}, {3, 5}, {9, 5, Stop::Drop}, {6, 1}, {5, 1}});
}

} // namespace

namespace {

TEST_F(LevelRuns, AroundTheCorner) {
    Play(7, {{5, 7}, {5, 5}, {3, 5}, {2, 3}, {5, 3}, {4, 1}, {1, 1}});
}

TEST_F(LevelRuns, MindTheSliders) {
    Play(14, {{10, 9},
              {10, 7},
              {6, 7},
              {6, 8, Stop::Dip},
              {1, 7},
              {11, 7},
              {9, 5},
              {11, 5},
              {11, 3},
              {6, 3},
              {6, 4, Stop::Dip},
              {1, 3},
              {5, 1},
              {7, 1},
              {11, 1},
              {1, 1}});
    EXPECT_EQ(scene.FindWithTag("Player")->GetComponent<PlayerComponent>()->_health, 100); // never hit
}

} // namespace

namespace {

// Everything at once: fill the left pond, pull the lever, ride the portals for the key, hold the
// plate with the second block and go up through the final door and the gate.
TEST_F(LevelRuns, TheGrandMaze) {
    Play(17, {{8, 11},
              {13, 9},
              {6, 11},
              {1, 9},
              {4, 9},
              {7, 7, Stop::Drop, {-1, 0}},
              {1, 3},
              {3, 5},
              {1, 7, Stop::Ride},
              {13, 3},
              {11, 5},
              {13, 7, Stop::Ride},
              {10, 9},
              {6, 9, Stop::Drop},
              {7, 1},
              {6, 1}});
}

} // namespace

namespace {

// The world-map levels, one route a line: "x,row" walks there; ",D" drops the carried block
// (",D,n" turns north, east, south or west first); ",R" rides the portal; ",P" dips into the cell
// when the sliders allow; ",C" crosses the cell, when the sliders allow, to the next stop.
struct RouteLine {
    int level;
    const char* route;
};
const RouteLine kRoutes[] = {
    {18, "10,11 4,11 1,9 5,7 1,7 1,3 3,5 9,5 11,1 1,1"},
    {19, "9,9 1,9 3,11 4,7 1,3 6,5 7,3 9,3 5,1 9,1 1,1"},
    {20, "11,8 9,8 8,6 8,6,D,n 3,8 4,6 8,6 8,5,D,n 8,3 11,3 11,1 6,3 1,3 1,1 6,1"},
    {21, "1,8 3,5 4,1 1,12,R 7,1 11,1 7,5 11,5,R 9,12 9,10 11,10 11,12,R 1,3 1,1"},
    {22, "1,12 4,10 4,9,P 9,10 9,9,P 7,10 7,9,C 7,8 6,7 1,7 1,6,P 3,7 3,6,C 3,5 3,4 1,4 1,3,P 9,4 9,3,P 7,4 "
         "7,3,C 7,2 8,1 1,1"},
    {23, "1,11 11,11 11,9 6,9 1,9 4,7 8,7 11,5 11,3 11,1 5,1 1,1 1,3 1,5 6,5 6,3"},
    {24, "4,11 8,11 9,7,D,e 11,8 11,11 1,9 1,7 3,9,D 1,13,R 1,1 1,5 11,5 11,3 11,1 8,1"},
    {25,
     "8,11 3,9,R 7,1,D,e 8,3 11,3 9,5,R 10,9 3,9,R 8,1,D,e 10,1 11,1 9,5,R 2,7 3,3,D,n 3,1 3,5 1,9 11,7 1,1"},
    {26, "9,15 1,15 1,12 6,13 9,12 9,9 1,9 1,7,C 1,6 4,6 9,6 9,4,C 9,3 7,3 4,3 3,3 3,4,C 1,4 1,1"},
    {27, "1,9 11,9 11,5 9,7 7,7,R 3,7 5,7,R 1,5 1,1 11,1 11,3 6,5 6,3"},
    {28, "10,11 4,11 5,9 3,6 5,7 11,5 10,6 9,3 10,3 6,3 5,1 11,1 9,5 3,6 1,3 1,1 3,1"},
    {29, "9,13 1,13,D 3,9 3,4,D,n 1,11 1,3,D 9,3 1,5 9,7 9,9 5,1 9,1 1,1"},
    {30, "1,7 5,7 5,11 1,11,R 10,11 7,11,R 1,1 5,1 3,3,R 11,7,D 7,11,R 5,5,R 7,3 9,4 11,1 7,1"},
    {31, "4,10 8,10 1,10 1,9,P 7,10 7,9,C 7,8 9,7 11,7 11,6,P 3,7 5,7 5,6,C 5,5 3,4 1,4 1,3,P 9,4 6,4 6,3,C "
         "6,2 6,1 11,1 1,1"},
    {32, "4,14 3,11,D,n 1,10 5,13 1,12,D 8,14 7,10 11,10,R 5,5,D,w 7,7,R 10,12 11,10,R 4,5,D,w 1,5 1,7 5,7 "
         "11,7 10,5,R 4,3 6,1 10,1 11,3 1,3 1,1"},
    {33, "6,9 7,7 3,7,D 8,9 3,5,D,n 3,3 1,1 4,2 1,9 10,1 13,1 11,7 10,9 13,9 12,3,R 4,11 5,13 7,12 11,13 "
         "10,11 13,11 1,11,R 7,1"},
    {34, "1,11 13,11 7,7 11,8,R 1,6 3,3 1,1 5,1 9,1 13,1 11,3 13,6 7,4 7,2"},
    {35, "5,22 11,21 11,20,P 7,21 7,20,C 7,19 9,18 7,16,D,n 13,16 7,19 7,20,C 7,21 1,21 1,20,C 1,19 3,18 "
         "1,19 1,20,C 1,21 7,21 7,20,C 7,19 7,13 4,13,D,w 1,13 10,13 10,11 7,11 3,9,D 1,7 11,9,R 13,22 "
         "12,22,R 13,7 7,5 5,3 8,3 8,1 13,1 3,1 1,3 1,1"},
    {36, "1,15 11,15 11,13 11,11 10,11 10,10,P 1,11 1,10,P 1,13,R 1,8 1,6 1,5,C 1,4 1,3,D 1,4 1,5,C 1,6 10,8 "
         "10,6 10,5,C 10,4 11,3 7,3 7,1 11,1 3,1 1,1"},
    {37, "1,22 1,21,P 5,22 3,22 3,21,C 3,20 3,20,D,n 1,19 5,20 5,21,C 5,22 10,22 9,21,C 9,20 10,19 9,20 "
         "9,21,C 9,22 7,22 7,21,C 7,20 7,19 7,17 13,17 13,15,D 1,17 3,15 7,15 1,13 9,13 3,11 1,11 1,10,C 1,9 "
         "3,8,R 13,13 12,13,R 1,9 1,10,C 1,11 13,11 13,10,C 13,9 11,8 13,9 13,10,C 13,11 5,11 5,10,C 5,8 "
         "5,10,C 5,11 9,11 9,10,C 9,8 9,10,C 9,11 7,11 7,10,C 7,9 7,5 7,3 1,5 13,5 11,1 7,1 3,1 1,3 1,1"},
};

std::vector<Stop> ParseRoute(const std::string& text) {
    std::vector<Stop> out;
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        std::vector<std::string> parts;
        std::istringstream fields(word);
        for (std::string f; std::getline(fields, f, ',');)
            parts.push_back(f);
        Stop s{std::stoi(parts.at(0)), std::stoi(parts.at(1))};
        if (parts.size() > 2) {
            switch (parts[2].at(0)) {
            case 'D':
                s.act = Stop::Drop;
                break;
            case 'R':
                s.act = Stop::Ride;
                break;
            case 'P':
                s.act = Stop::Dip;
                break;
            case 'C':
                s.act = Stop::Cross;
                break;
            default:
                ADD_FAILURE() << "unknown step " << word;
            }
        }
        if (parts.size() > 3) {
            switch (parts[3].at(0)) {
            case 'n':
                s.face = {0, 1};
                break;
            case 'e':
                s.face = {1, 0};
                break;
            case 's':
                s.face = {0, -1};
                break;
            case 'w':
                s.face = {-1, 0};
                break;
            default:
                ADD_FAILURE() << "unknown facing " << word;
            }
        }
        out.push_back(s);
    }
    return out;
}

void PrintTo(const RouteLine& line, std::ostream* out) {
    *out << "level " << line.level;
}

struct LevelRunsTable : LevelRuns, ::testing::WithParamInterface<RouteLine> {};

TEST_P(LevelRunsTable, WinsWithEveryCoin) {
    Play(GetParam().level, ParseRoute(GetParam().route));
}

INSTANTIATE_TEST_SUITE_P(LevelRuns, LevelRunsTable, ::testing::ValuesIn(kRoutes),
                         [](const ::testing::TestParamInfo<RouteLine>& line) {
                             return "Level" + std::to_string(line.param.level);
                         });

} // namespace
