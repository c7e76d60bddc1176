/*
 * Builds the placement table from JSON or from fixed entries and hands it out by value. The
 * designer file is tried first, then the built-in copy, then Defaults. One read function serves
 * both texts, so the built-in copy must pass the same checks as the designer's file.
 */
#include "framework/rewardedvideo/RewardedVideoSettings.hpp"

#include <set>

#include "framework/utilities/DataReader.hpp"

namespace maz {

RewardedVideoSettings RewardedVideoSettings::Defaults() {
    RewardedVideoSettings s;
    s.appKey = "maz-desktop";
    for (const char* key : {VideoPlacement::LoginBonusDouble, VideoPlacement::MatchRewardDouble,
                            VideoPlacement::MatchOverTurns, VideoPlacement::WorldMapHealth})
        s.placements.push_back({key, key});
    return s;
}

namespace {
RewardedVideoSettings ReadRewardedVideoSettings(DataReader& reader) {
    RewardedVideoSettings settings;
    settings.appKey = reader.String("appKey");
    std::set<std::string> keys;
    reader.List("placements", [&](int) {
        VideoPlacementMapping m;
        m.placementKey = reader.String("placementKey");
        m.placementName = reader.String("placementName");
        // A missing key also arrives here as empty text, but the reader keeps its first problem,
        // so the log says "missing" and not "must not be empty".
        if (m.placementKey.empty()) reader.Fail("placementKey", "must not be empty");
        if (m.placementName.empty()) reader.Fail("placementName", "must not be empty");
        // Lookup stops at the first match, so a second entry with the same key could never be
        // shown; the whole file is refused instead.
        if (!keys.insert(m.placementKey).second) reader.Fail("placementKey", "listed twice");
        settings.placements.push_back(std::move(m));
    });
    return settings;
}
} // namespace

RewardedVideoSettings LoadRewardedVideoSettings(const std::string& path) {
    return LoadDesignerData<RewardedVideoSettings>(path, "rewardedvideo.json", ReadRewardedVideoSettings,
                                                   [] { return RewardedVideoSettings::Defaults(); });
}

} // namespace maz
