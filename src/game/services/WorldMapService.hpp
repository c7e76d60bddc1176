#pragma once
// Decides which world-map levels may be played, charges one life per attempt, grants lives for a
// watched video and records completed levels with their best stars.
#include "framework/messaging/EventBus.hpp"
#include "game/services/WorldMapDefinition.hpp"
#include "game/services/WorldMapLevel.hpp"

namespace maz {

class CurrencyService;

class WorldMapService {
public:
    static constexpr int LivesPerVideo = 5;

    WorldMapService(EventBus& eventBus, const WorldMapDefinition& worldMapDefinition,
                    WorldMapLevelCollection& worldMapLevelCollection, CurrencyService& currencyService);
    WorldMapService(const WorldMapService&) = delete;
    WorldMapService& operator=(const WorldMapService&) = delete;

    // Defined with goals, and level 1 or below or the previous level completed.
    bool IsLevelUnlocked(int level) const;
    // Unlocked and at least one life left.
    bool CanPlayMatch(int level) const;
    // Charges one life when the match can be played; does not start it.
    void PlayMatch(int level);
    void CollectVideoTurns();
    // Records a completion: the first one adds the record and sends WorldMapLevelUnlockedEvent;
    // later ones only raise the stars.
    void UnlockLevel(int level, int stars);
    const WorldMapLevelDefinition* GetLevelDefinition(int level) const;

private:
    EventBus& _eventBus;
    const WorldMapDefinition& _worldMapDefinition;
    WorldMapLevelCollection& _worldMapLevelCollection;
    CurrencyService& _currencyService;
};

} // namespace maz
