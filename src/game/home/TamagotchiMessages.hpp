#pragma once
#include "framework/messaging/AbstractMessage.hpp"

namespace maz {

struct FeedTamagotchiCommand : AbstractCommand {
    explicit FeedTamagotchiCommand(int id) : tamagotchiId(id) {}
    const int tamagotchiId;
};

// Its mood changed.
struct TamagotchiChangedEvent : AbstractEvent {
    explicit TamagotchiChangedEvent(int id) : tamagotchiId(id) {}
    const int tamagotchiId;
};

// Opens the companion popup (the UI manager serves it).
struct ShowTamagotchiPopupCommand : AbstractCommand {
    explicit ShowTamagotchiPopupCommand(int id) : tamagotchiId(id) {}
    const int tamagotchiId;
};

} // namespace maz
