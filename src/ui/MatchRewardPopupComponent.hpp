#pragma once
// The match-reward popup, when every goal is reached: the stars (one per video not used), collect
// the reward, or, after a rewarded video, collect it doubled. Both collect buttons return to the
// world map. Titles read "Level N" with the running match's level.
//
// The reward panel also carries a video button ("Background.PanelReward.ButtonShowVideo") that
// asks for the "matchreward.double" video; when it rewards, the double-reward panel is shown.
//
// Each panel's "Rewards" row holds reward labels (CurrencyButton "Reward1".."RewardN"): the
// match's rewards in the reward panel, the doubled ones in the double-reward panel, centred side
// by side; the labels left over are hidden.
#include "engine/core/Handle.hpp"
#include "framework/rewardedvideo/RewardedVideoMessages.hpp"
#include "game/services/MatchData.hpp"
#include "ui/PopupComponent.hpp"

#include "framework/messaging/Subscription.hpp"
#include <vector>

namespace maz {

class Button;
class EventDispatcher;
class StarsComponent;
class Text;

class MatchRewardPopupComponent : public PopupComponent {
    MAZ_COMPONENT(MatchRewardPopupComponent, PopupComponent)
public:
    static constexpr const char* VideoPlacement = "matchreward.double";
    static constexpr int MaxRewardLabels = 3;
    static constexpr float RewardLabelWidth = 260;

    void Start() override;
    void OnDestroy() override;

    bool Collect();
    bool CollectDouble();
    void ShowVideo();
    void OnRewardedVideo(const RewardedVideoRewardedEvent& e);

private:
    void FillRewards(const char* rowPath, const std::vector<MatchReward>& rewards);

    Ref<Button> buttonCollect, buttonCollectDouble, buttonShowVideo;
    Ref<GameObject> panelReward, panelRewardDouble;
    Ref<Text> textTitleReward, textTitleRewardDouble;
    Ref<StarsComponent> starsComponent;
    EventDispatcher* _events = nullptr;

private:
    Subscriptions _subscriptions;
};

} // namespace maz
