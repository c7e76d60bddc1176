/*
 * A request travels from placement key to mapping to SDK, and the reward returns through the
 * callback set in Initialize, which turns it into an event on the bus. Initialize must therefore
 * run before the first show. A reward granted for want of a video uses the same event type, so
 * listeners handle both cases alike.
 */
#include "framework/rewardedvideo/RewardedVideoController.hpp"

#include "engine/platform/Log.hpp"
#include "engine/sdk/IRewardedVideoSdk.hpp"
#include "framework/rewardedvideo/RewardedVideoMessages.hpp"

namespace maz {

RewardedVideoController::RewardedVideoController(EventBus& eventBus, const RewardedVideoSettings& settings,
                                                 IRewardedVideoSdk& sdk)
    : _eventBus(eventBus), _settings(settings), _sdk(sdk) {}

void RewardedVideoController::Initialize() {
    _sdk.Validate();
    _sdk.Init(_settings.appKey, RewardedVideoUnit);
    RewardedVideoCallbacks& callbacks = _sdk.callbacks;
    callbacks.opened = [] { Log::Info("rewarded video: opened"); };
    callbacks.clicked = [] { Log::Info("rewarded video: clicked"); };
    callbacks.closed = [] { Log::Info("rewarded video: closed"); };
    callbacks.availabilityChanged = [](bool available) {
        Log::Info(std::string("rewarded video: ") + (available ? "available" : "not available"));
    };
    callbacks.started = [] { Log::Info("rewarded video: started"); };
    callbacks.ended = [] { Log::Info("rewarded video: ended"); };
    callbacks.rewarded = [this](const std::string& placementName, const std::string& rewardName, int amount) {
        OnRewardedVideoAdRewardedEvent({placementName, rewardName, amount});
    };
    // A failed show is ignored: the popup keeps waiting and the player may ask again.
    callbacks.showFailed = [](const std::string&, const std::string&) {};
}

const VideoPlacementMapping*
RewardedVideoController::GetPlacementMapping(const std::string& placementKey) const {
    return _settings.GetPlacementMapping(placementKey);
}

void RewardedVideoController::ShowRewardedVideo(const std::string& placementKey) {
    const VideoPlacementMapping* mapping = GetPlacementMapping(placementKey);
    if (!mapping) {
        Log::Warning("rewarded video: no placement for key \"" + placementKey + "\"");
        return;
    }
    if (_sdk.IsAvailable()) {
        // Copied first: the network may report the reward from inside Show.
        const std::string placementName = mapping->placementName;
        // Counted before Show, so a reward reported from inside it already finds its transaction
        // set. The first video shown gets id 1; an unmapped key or an unavailable video uses up no
        // id.
        ++_transactionIdCounter;
        // Built in place because the record's const id rules out assigning a new one over the old.
        _currentTransaction.emplace(_transactionIdCounter);
        _sdk.Show(placementName);
        return;
    }
    // No transaction is started here, so CurrentTransaction still holds the last video shown, if
    // there was one. The empty reward name and amount 0 tell this event's data from a reward with
    // a real amount.
    _eventBus.Dispatch(RewardedVideoRewardedEvent({mapping->placementName, "", 0}));
}

void RewardedVideoController::VerifyIntegration() {
    _sdk.Validate();
}

void RewardedVideoController::OnApplicationPause(bool paused) {
    _sdk.OnPause(paused);
}

void RewardedVideoController::OnRewardedVideoAdRewardedEvent(const RewardedVideoPlacement& placement) {
    _eventBus.Dispatch(RewardedVideoRewardedEvent(placement));
}

} // namespace maz
