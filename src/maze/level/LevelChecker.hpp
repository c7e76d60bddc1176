#pragma once
// Proves a level can be finished: searches every state the hero can reach (position, keys held,
// levers pulled, doors and portals switched, blocks carried, placed on plates or sunk in water)
// and reports whether the exit, every coin and every weapon or armour pick-up are reachable (a
// pick-up is never needed to win, but one that cannot be reached is a mistake).
#include "maze/level/LevelMap.hpp"

#include <string>
#include <vector>

namespace maz {

struct LevelCheckResult {
    bool exitReachable = false;
    std::vector<int> unreachableCoins;   // piece ids
    std::vector<int> unreachablePickups; // weapons and armour, piece ids
    std::vector<std::string> problems;   // one line each, naming the map
    size_t statesExplored = 0;
    int shortestExitSteps = -1; // tiles walked on the shortest win
    float timedRunSeconds = -1; // a timed level: the seconds that walk takes at the hero's speed
    bool ok() const {
        return exitReachable && unreachableCoins.empty() && unreachablePickups.empty() && problems.empty();
    }
};

LevelCheckResult CheckLevel(const LevelMap& map, size_t maxStates = 2'000'000);

} // namespace maz
