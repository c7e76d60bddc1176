/*
 * Derives what may be played from three sources: the map definition, the completion records and
 * the Health balance, which serves as the number of lives. A completed level gets a record through
 * UnlockLevel, and that record is what IsLevelUnlocked looks for when asked about the next level.
 * Nothing is cached, so a new record or a changed balance counts at the next call.
 */
#include "game/services/WorldMapService.hpp"

#include <algorithm>

#include "framework/currency/CurrencyId.hpp"
#include "framework/currency/CurrencyService.hpp"
#include "framework/messaging/WorldMapMessages.hpp"

namespace maz {

namespace {
constexpr int Health = static_cast<int>(CurrencyId::Health);
}

WorldMapService::WorldMapService(EventBus& eventBus, const WorldMapDefinition& worldMapDefinition,
                                 WorldMapLevelCollection& worldMapLevelCollection,
                                 CurrencyService& currencyService)
    : _eventBus(eventBus), _worldMapDefinition(worldMapDefinition),
      _worldMapLevelCollection(worldMapLevelCollection), _currencyService(currencyService) {}

bool WorldMapService::IsLevelUnlocked(int level) const {
    const WorldMapLevelDefinition* definition = GetLevelDefinition(level);
    if (!definition || definition->goals.empty()) return false;
    if (level <= 1) return true;
    // Level 5 needs a record for level 4; levels further back are not checked.
    const WorldMapLevel* previous = _worldMapLevelCollection.FindByLevel(level - 1);
    return previous && previous->unlocked;
}

bool WorldMapService::CanPlayMatch(int level) const {
    return IsLevelUnlocked(level) && _currencyService.GetAmount(Health) > 0;
}

void WorldMapService::PlayMatch(int level) {
    // Checks again itself, so a locked level or an empty balance costs nothing. The caller gets no
    // result and has to ask CanPlayMatch beforehand.
    if (CanPlayMatch(level)) _currencyService.DebitCurrency(Health, 1);
}

void WorldMapService::CollectVideoTurns() {
    _currencyService.CreditCurrency(Health, LivesPerVideo);
}

void WorldMapService::UnlockLevel(int level, int stars) {
    if (WorldMapLevel* record = _worldMapLevelCollection.FindByLevel(level)) {
        // A replay never lowers the stars: a best of 3 stays 3 after a 1.
        record->stars = std::max(record->stars, stars);
        return;
    }
    // Added before the event, so listeners already find the next level open if it is defined with
    // goals.
    _worldMapLevelCollection.Add(WorldMapLevel(level, stars, true));
    _eventBus.Dispatch(WorldMapLevelUnlockedEvent(level, stars));
}

const WorldMapLevelDefinition* WorldMapService::GetLevelDefinition(int level) const {
    return _worldMapDefinition.FindLevelDefinition(level);
}

} // namespace maz
