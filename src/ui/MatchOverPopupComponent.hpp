#pragma once
// The match-over popup, when the turns run out. While videos remain: watch one for more turns,
// buy turns for 100 coins, or give up; with none left: give up. A rewarded video switches to the
// collect-turns panel. Titles read "Level N" with the running match's level.
#include "engine/core/Handle.hpp"
#include "framework/messaging/Subscription.hpp"
#include "framework/rewardedvideo/RewardedVideoMessages.hpp"
#include "ui/PopupComponent.hpp"

namespace maz {

class Button;
class EventDispatcher;
class Text;

class MatchOverPopupComponent : public PopupComponent {
    MAZ_COMPONENT(MatchOverPopupComponent, PopupComponent)
public:
    static constexpr const char* VideoPlacement = "matchover.turns";
    static constexpr int TurnsPrice = 100; // coins

    void Start() override;
    void OnDestroy() override;

    void ShowVideo();
    bool CollectTurns();
    // Refused (nothing happens, the popup stays) without 100 coins.
    bool BuyTurns();
    bool GiveUp();
    void OnRewardedVideo(const RewardedVideoRewardedEvent& e);

private:
    Ref<Button> buttonShowVideo, buttonWorldMapNoVideo, buttonCollectTurns, buttonWorldMapLost,
        buttonBuyCards;
    Ref<GameObject> panelMatchOver, panelCollectTurns, panelMatchOverLost;
    Ref<Text> textTitleMatchOver, textTitleCollectTurns, textTitleMatchOverLost;
    EventDispatcher* _events = nullptr;

private:
    Subscriptions _subscriptions;
};

} // namespace maz
