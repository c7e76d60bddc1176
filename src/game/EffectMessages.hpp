#pragma once
// Flying icons over the interface, served by the UIEffectManager.
#include "engine/core/Math.hpp"
#include "framework/currency/CurrencyId.hpp"
#include "framework/messaging/AbstractMessage.hpp"

namespace maz {

// Icons of a currency fly from startPosition (world) to its counter panel. `amount` stays 0.
struct SpawnCurrencyEffectCommand : AbstractCommand {
    SpawnCurrencyEffectCommand(CurrencyId id, Vec3 start, int particles = 5)
        : currencyId(id), startPosition(start), numParticles(particles) {}
    const CurrencyId currencyId;
    const int amount = 0;
    const Vec3 startPosition;
    const int numParticles;
};

// Icons of an inventory item fly from startPosition to endPosition (world).
struct SpawnResourceEffectCommand : AbstractCommand {
    SpawnResourceEffectCommand(ResourceId id, int value, Vec3 start, Vec3 end, int particles = 5)
        : resourceId(id), amount(value), startPosition(start), endPosition(end), numParticles(particles) {}
    const ResourceId resourceId;
    const int amount;
    const Vec3 startPosition;
    const Vec3 endPosition;
    const int numParticles;
};

} // namespace maz
