#pragma once
// The login bonus popup: collect the bonus, or watch a video and collect it doubled. Every button
// is pulsed. Collecting flies icons of the reward's currency from the centre of the screen to its
// counter.
#include "engine/core/Handle.hpp"
#include "framework/currency/CurrencyId.hpp"
#include "framework/messaging/Subscription.hpp"
#include "framework/rewardedvideo/RewardedVideoMessages.hpp"
#include "ui/PopupComponent.hpp"

namespace maz {

class Button;
class EventDispatcher;

class LoginBonusPopupComponent : public PopupComponent {
    MAZ_COMPONENT(LoginBonusPopupComponent, PopupComponent)
public:
    static constexpr const char* VideoPlacement = "loginbonus.double";

    void Start() override;
    void OnDestroy() override;

    void ShowVideo();
    bool Collect();
    bool CollectVideo();
    void OnRewardedVideo(const RewardedVideoRewardedEvent& e);

private:
    void AfterCollect();

    Ref<Button> buttonShowVideo, buttonCollect, buttonCollectVideo;
    Ref<GameObject> panelShowVideo, panelCollectVideo;
    EventDispatcher* _events = nullptr;
    CurrencyId _rewardCurrency = CurrencyId::Coins; // the currency whose icons fly on collect

private:
    Subscriptions _subscriptions;
};

} // namespace maz
