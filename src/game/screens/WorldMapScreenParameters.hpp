#pragma once
#include "framework/screens/AbstractScreenParameters.hpp"

namespace maz {

// Carried for completeness: nothing fills it and the world map screen ignores its parameters.
class WorldMapScreenParameters : public AbstractScreenParameters {
public:
    WorldMapScreenParameters(int levelNumber, int starCount) : level(levelNumber), stars(starCount) {}
    const int level;
    const int stars;
};

} // namespace maz
