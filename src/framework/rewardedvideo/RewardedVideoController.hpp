#pragma once
// The game's single gateway to the rewarded-video network; the logic of the RewardedVideoManager
// component, which owns one and forwards its first frame (Initialize) and pause notices to it.
//
// ShowRewardedVideo maps a game-side placement key to the network's placement and shows a video;
// the network's reward callback becomes RewardedVideoRewardedEvent. With no video available the
// reward event is sent at once, so the player gets the bonus anyway. A key without a mapping: one
// warning, nothing else.
#include <optional>
#include <string>

#include "framework/messaging/EventBus.hpp"
#include "framework/rewardedvideo/RewardedVideoSettings.hpp"

namespace maz {

class IRewardedVideoSdk;
struct RewardedVideoPlacement;

struct RewardedVideoTransaction {
    explicit RewardedVideoTransaction(int id) : transactionId(id) {}
    const int transactionId;
};

class RewardedVideoController {
public:
    static constexpr const char* RewardedVideoUnit = "REWARDED_VIDEO";

    RewardedVideoController(EventBus& eventBus, const RewardedVideoSettings& settings,
                            IRewardedVideoSdk& sdk);
    RewardedVideoController(const RewardedVideoController&) = delete;
    RewardedVideoController& operator=(const RewardedVideoController&) = delete;

    // Validates the integration, initialises the network for rewarded videos only and takes its
    // callbacks.
    void Initialize();
    void ShowRewardedVideo(const std::string& placementKey);
    const VideoPlacementMapping* GetPlacementMapping(const std::string& placementKey) const;
    void VerifyIntegration();
    void OnApplicationPause(bool paused);
    void OnRewardedVideoAdRewardedEvent(const RewardedVideoPlacement& placement);

    int TransactionIdCounter() const { return _transactionIdCounter; }
    const std::optional<RewardedVideoTransaction>& CurrentTransaction() const { return _currentTransaction; }

private:
    EventBus& _eventBus;
    const RewardedVideoSettings& _settings;
    IRewardedVideoSdk& _sdk;
    int _transactionIdCounter = 0;
    std::optional<RewardedVideoTransaction> _currentTransaction;
};

} // namespace maz
