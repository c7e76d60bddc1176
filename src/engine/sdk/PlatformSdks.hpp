#pragma once
// The SDKs of the build the game runs on. On desktop these are the stand-ins that log and record;
// the Android build creates its JNI-backed versions here instead, and nothing else changes.
#include "engine/sdk/IAnalyticsSdk.hpp"
#include "engine/sdk/ILocalNotifications.hpp"
#include "engine/sdk/IRewardedVideoSdk.hpp"
#include "engine/sdk/ISocialSdk.hpp"

#include <memory>
#include <string>

namespace maz {

struct PlatformSdkOptions {
    // Where the desktop stand-ins keep their files (analytics.jsonl, social.jsonl,
    // notifications.json); usually the prefs file's folder. "" keeps everything in memory.
    std::string dataFolder;
    // The desktop rewarded video: "none" or "play:SECONDS" (see DesktopRewardedVideo).
    std::string rewardedVideo = "none";
};

struct PlatformSdks {
    std::unique_ptr<IRewardedVideoSdk> rewardedVideo;
    std::unique_ptr<IAnalyticsSdk> analytics;
    std::unique_ptr<ISocialSdk> social;
    std::unique_ptr<ILocalNotifications> notifications;
};

PlatformSdks CreatePlatformSdks(const PlatformSdkOptions& options);

} // namespace maz
