#pragma once
// The scene's gateway to rewarded videos: owns the controller, initialises the network on its
// first frame, forwards pause notices and calls the SDK's per-frame update.
#include "engine/core/Scene.hpp"

#include <memory>
#include <string>

namespace maz {

class RewardedVideoController;
class IRewardedVideoSdk;
class EventBus;
struct RewardedVideoSettings;

class RewardedVideoManager : public Component {
    MAZ_COMPONENT(RewardedVideoManager, Component)
public:
    RewardedVideoManager();
    ~RewardedVideoManager() override;

    // Given by the GameManager right after instantiating, before the first frame (the SDK and the
    // settings outlive the scene's objects).
    EventBus* eventBus = nullptr;
    const RewardedVideoSettings* settings = nullptr;
    IRewardedVideoSdk* sdk = nullptr;

    bool IsInitialized() const { return _initialized; }
    void ShowRewardedVideo(const std::string& placementKey);
    bool IsVideoAvailable() const;
    RewardedVideoController* controller() { return _controller.get(); }

    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    std::unique_ptr<RewardedVideoController> _controller;
    IRewardedVideoSdk* _sdk = nullptr; // owned by the platform SDKs, which outlive the scene
    bool _initialized = false;
};

} // namespace maz
