#pragma once
#include <string>

#include "framework/messaging/AbstractMessage.hpp"

namespace maz {

// The ad network's description of the placement whose reward was earned.
struct RewardedVideoPlacement {
    std::string placementName;
    std::string rewardName;
    int rewardAmount = 0;
};

// A viewer earned a video's reward (or no video was available and the reward is granted at once).
// Open popups that offered a video listen to it; none of them checks the placement.
struct RewardedVideoRewardedEvent : AbstractEvent {
    explicit RewardedVideoRewardedEvent(RewardedVideoPlacement p) : placement(std::move(p)) {}
    const RewardedVideoPlacement placement;
};

} // namespace maz
