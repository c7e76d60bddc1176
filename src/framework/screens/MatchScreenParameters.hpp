#pragma once
#include "framework/screens/AbstractScreenParameters.hpp"

namespace maz {

// The match screen's parameters: the level to play.
class MatchScreenParameters : public AbstractScreenParameters {
public:
    explicit MatchScreenParameters(int levelNumber) : level(levelNumber) {}
    const int level;
};

} // namespace maz
