#pragma once
// The match-reward popup, when every goal is reached: the stars (one per video not used), collect
// the reward, or, after a rewarded video, collect it doubled. Both collect buttons return to the
// world map. Titles read "Level N" with the running match's level.
//
// The reward panel also carries a video button ("Background.PanelReward.ButtonShowVideo") that
// asks for the "matchreward.double" video; when it rewards, the double-reward panel is shown.
#include "engine/core/Handle.hpp"
#include "framework/rewardedvideo/RewardedVideoMessages.hpp"
#include "ui/PopupComponent.hpp"

namespace maz {

class Button;
class EventDispatcher;
class StarsComponent;
class Text;

class MatchRewardPopupComponent : public PopupComponent {
    MAZ_COMPONENT(MatchRewardPopupComponent, PopupComponent)
public:
    static constexpr const char* VideoPlacement = "matchreward.double";

    void Start() override;
    void OnDestroy() override;

    bool Collect();
    bool CollectDouble();
    void ShowVideo();
    void OnRewardedVideo(const RewardedVideoRewardedEvent& e);

private:
    Ref<Button> buttonCollect, buttonCollectDouble, buttonShowVideo;
    Ref<GameObject> panelReward, panelRewardDouble;
    Ref<Text> textTitleReward, textTitleRewardDouble;
    Ref<StarsComponent> starsComponent;
    EventDispatcher* _events = nullptr;
};

} // namespace maz
