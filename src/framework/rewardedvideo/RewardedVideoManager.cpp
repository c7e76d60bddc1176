#include "framework/rewardedvideo/RewardedVideoManager.hpp"

#include "engine/platform/Log.hpp"
#include "engine/sdk/IRewardedVideoSdk.hpp"
#include "engine/sdk/PlatformSdks.hpp"
#include "framework/messaging/MessageBuses.hpp"
#include "framework/rewardedvideo/RewardedVideoController.hpp"
#include "game/GameManager.hpp"

namespace maz {

RewardedVideoManager::RewardedVideoManager() = default;
RewardedVideoManager::~RewardedVideoManager() = default;

void RewardedVideoManager::Start() {
    GameManager* gm = GameManager::Find();
    if (!gm || !gm->HasServices()) {
        Log::Error("RewardedVideoManager: no GameManager with services in the scene");
        return;
    }
    _sdk = gm->platformSdks().rewardedVideo.get();
    if (!_sdk) {
        Log::Error("RewardedVideoManager: the platform has no rewarded-video SDK");
        return;
    }
    _controller = std::make_unique<RewardedVideoController>(gm->eventBus(),
                                                            gm->definitions().rewardedVideoSettings, *_sdk);
    _controller->Initialize();
    _initialized = true;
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
