/*
 * Chooses the SDK set at compile time: the JNI-backed one on Android, otherwise desktop versions
 * set up from the options.
 */
#include "engine/sdk/PlatformSdks.hpp"

#include "engine/sdk/DesktopAnalytics.hpp"
#include "engine/sdk/DesktopLocalNotifications.hpp"
#include "engine/sdk/DesktopRewardedVideo.hpp"
#include "engine/sdk/DesktopSocial.hpp"

#ifdef __ANDROID__
#include "engine/platform/android/AndroidSdks.hpp"
#endif

namespace maz {
namespace {
[[maybe_unused]] std::string InFolder(const std::string& folder, const std::string& file) {
    // An empty folder must give an empty path, not "/social.jsonl", since "" means memory only.
    if (folder.empty()) return "";
    return folder.back() == '/' ? folder + file : folder + "/" + file;
}
} // namespace

PlatformSdks CreatePlatformSdks(const PlatformSdkOptions& options) {
#ifdef __ANDROID__
    (void)options;
    return CreateAndroidSdks(); // the JNI bridges to MazSdks.java
#else
    PlatformSdks sdks;
    // Held by its concrete type first, because Configure is not part of the interface.
    auto video = std::make_unique<DesktopRewardedVideo>();
    // A bad setting is logged and leaves the new object at its default, no video.
    video->Configure(options.rewardedVideo);
    sdks.rewardedVideo = std::move(video);
    sdks.analytics = std::make_unique<DesktopAnalytics>(InFolder(options.dataFolder, "analytics.jsonl"));
    sdks.social = std::make_unique<DesktopSocial>(InFolder(options.dataFolder, "social.jsonl"));
    sdks.notifications =
        std::make_unique<DesktopLocalNotifications>(InFolder(options.dataFolder, "notifications.json"));
    return sdks;
#endif
}

} // namespace maz
