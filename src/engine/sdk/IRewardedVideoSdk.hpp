#pragma once
// The rewarded-video ad network as the game sees it. The desktop build uses DesktopRewardedVideo;
// the Android build puts the network's JNI bridge behind the same interface.
#include <functional>
#include <string>

namespace maz {

// What the network reports. Every callback runs on the main thread, from inside a call the game
// makes (Show, Init, Update); an implementation whose SDK reports on other threads queues the
// reports and delivers them in Update.
struct RewardedVideoCallbacks {
    std::function<void()> opened;
    std::function<void()> clicked;
    std::function<void()> closed;
    std::function<void(bool available)> availabilityChanged;
    std::function<void()> started;
    std::function<void()> ended;
    std::function<void(const std::string& placementName, const std::string& rewardName, int amount)> rewarded;
    std::function<void(const std::string& placementName, const std::string& reason)> showFailed;
};

class IRewardedVideoSdk {
public:
    virtual ~IRewardedVideoSdk() = default;

    virtual void Validate() = 0; // checks the integration, logs what it finds
    virtual void Init(const std::string& appKey, const std::string& rewardedUnitId) = 0;
    virtual bool IsAvailable() const = 0; // a video is ready to show
    virtual void Show(const std::string& placementName) = 0;
    virtual void OnPause(bool paused) = 0; // forwarded from the app's pause notice
    // The frame loop calls this once a frame with the frame's game time.
    virtual void Update(float dt) { (void)dt; }

    RewardedVideoCallbacks callbacks;
};

} // namespace maz
