#pragma once
// Designer data of the rewarded videos: the ad network's app key and which network placement
// each game-side placement key shows.
#include <string>
#include <vector>

namespace maz {

struct VideoPlacementMapping {
    std::string placementKey;  // the game's key, e.g. "loginbonus.double"
    std::string placementName; // the placement configured in the ad network
};

// The game's placement keys.
namespace VideoPlacement {
inline constexpr const char* LoginBonusDouble = "loginbonus.double";
inline constexpr const char* MatchRewardDouble = "matchreward.double";
inline constexpr const char* MatchOverTurns = "matchover.turns";
inline constexpr const char* WorldMapHealth = "worldmap.health";
} // namespace VideoPlacement

struct RewardedVideoSettings {
    std::string appKey;
    std::vector<VideoPlacementMapping> placements;

    // The first mapping whose key equals `placementKey` exactly, or nullptr.
    const VideoPlacementMapping* GetPlacementMapping(const std::string& placementKey) const {
        for (const auto& m : placements)
            if (m.placementKey == placementKey) return &m;
        return nullptr;
    }

    // The four placements, named as their keys.
    static RewardedVideoSettings Defaults();
};

// Reads e.g. MAZ_ASSET_DIR "/MAZ/Data/rewardedvideo.json"; a bad file: one log line, the defaults.
RewardedVideoSettings LoadRewardedVideoSettings(const std::string& path);

} // namespace maz
