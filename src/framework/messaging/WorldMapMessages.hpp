#pragma once
#include "framework/messaging/AbstractMessage.hpp"

namespace maz {

// A level was completed for the first time.
struct WorldMapLevelUnlockedEvent : AbstractEvent {
    WorldMapLevelUnlockedEvent(int levelNumber, int starCount) : level(levelNumber), stars(starCount) {}
    const int level;
    const int stars;
};

} // namespace maz
