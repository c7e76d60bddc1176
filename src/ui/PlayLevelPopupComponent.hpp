#pragma once
// The play-level popup: play a world-map level (one life), or, without lives, watch a video for
// five lives (booked when the video's reward arrives) and then play. Titles read "Level N".
#include "engine/core/Handle.hpp"
#include "framework/rewardedvideo/RewardedVideoMessages.hpp"
#include "ui/PopupComponent.hpp"

#include "framework/messaging/Subscription.hpp"
#include <functional>
#include <string>
#include <vector>

namespace maz {

class Button;
class EventDispatcher;
class Text;

class PlayLevelPopupComponent : public PopupComponent {
    MAZ_COMPONENT(PlayLevelPopupComponent, PopupComponent)
public:
    static constexpr const char* VideoPlacement = "worldmap.health";

    int level = 0; // set by the UI manager before the first frame

    // The line under the goal that says what a level brings (a designer property of its maze);
    // "" keeps the template's generic line. Set once by whoever knows the levels.
    using LevelHintSource = std::function<std::string(int level)>;
    static void SetLevelHintSource(LevelHintSource source);
    std::string goalTemplate; // designer data; nothing instantiates it

    void Start() override;
    void OnDestroy() override;

    // The button actions; each returns whether it acted.
    bool Play();
    void ShowVideo();
    bool CollectVideo();
    bool Close();
    void OnRewardedVideo(const RewardedVideoRewardedEvent& e);

private:
    Ref<GameObject> panelPlay, panelGoals, panelShowVideo, panelCollectVideo;
    Ref<Button> buttonPlay, buttonShowVideo, buttonCollectVideo, buttonClose;
    Ref<Text> textTitlePlay, textTitleShowVideo, textTitleCollectVideo;
    std::vector<Ref<GameObject>> goalWidgets;
    EventDispatcher* _events = nullptr;
    bool _videoRequested = false;
    bool _videoBooked = false;

private:
    Subscriptions _subscriptions;
};

} // namespace maz
