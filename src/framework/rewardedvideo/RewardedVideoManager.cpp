#include "framework/rewardedvideo/RewardedVideoManager.hpp"

#include "engine/platform/Log.hpp"
#include "engine/sdk/IRewardedVideoSdk.hpp"
#include "engine/sdk/PlatformSdks.hpp"
#include "framework/messaging/MessageBuses.hpp"
#include "framework/rewardedvideo/RewardedVideoController.hpp"

namespace maz {

RewardedVideoManager::RewardedVideoManager() = default;
RewardedVideoManager::~RewardedVideoManager() = default;

// Ready on its first frame, whatever it finds: without a GameManager or an ad SDK there are simply
// no videos to offer, and the start-up must not wait for them.
void RewardedVideoManager::Start() {
    _initialized = true;
    if (!eventBus || !settings) {
        Log::Error("RewardedVideoManager: no event bus and settings were given; no videos this run");
        return;
    }
    _sdk = sdk;
    if (!_sdk) {
        Log::Error("RewardedVideoManager: the platform has no rewarded-video SDK; no videos this run");
        return;
    }
    _controller = std::make_unique<RewardedVideoController>(*eventBus, *settings, *_sdk);
    _controller->Initialize();
}

void RewardedVideoManager::Update() {
    if (_sdk) _sdk->Update(scene().time().deltaTime);
}

void RewardedVideoManager::ShowRewardedVideo(const std::string& placementKey) {
    if (_controller) _controller->ShowRewardedVideo(placementKey);
}

bool RewardedVideoManager::IsVideoAvailable() const {
    return _sdk && _sdk->IsAvailable();
}

void RewardedVideoManager::OnApplicationPause(bool paused) {
    if (_controller) _controller->OnApplicationPause(paused);
}

} // namespace maz
