#pragma once
// Every part of the game switches screens by sending one of these.
#include "framework/messaging/AbstractMessage.hpp"

namespace maz {

struct ShowLegalScreenCommand : AbstractCommand {};
struct ShowHomeScreenCommand : AbstractCommand {};
struct ShowWorldMapScreenCommand : AbstractCommand {};
struct ShowMatchScreenCommand : AbstractCommand {
    explicit ShowMatchScreenCommand(int levelNumber) : level(levelNumber) {}
    const int level;
};

} // namespace maz
