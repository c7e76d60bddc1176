#pragma once
// One mission's row in the daily missions panel: the reward's coin and count, the description,
// a progress bar with its goal, the collect button (clickable once the mission is finished) and
// the "collected" overlay.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

#include <string>

namespace maz {

class Button;
class DailyMissionManager;
class GameObject;
class Image;
class Text;
struct MissionDefinition;

class MissionDisplayComponent : public Component {
    MAZ_COMPONENT(MissionDisplayComponent, Component)
public:
    // "MAZ/Images/UI/img_coin-bank01" .. "img_coin-bank10"; the bare folder for another number.
    static std::string RewardIconPath(int rewardType);

    Ref<Image> rewardIcon;
    Ref<Text> description, rewardAmount, missionGoal, currentValue;
    Ref<Button> button;
    Ref<GameObject> bar;    // x scale is the fraction done
    Ref<GameObject> barEnd; // shown when finished
    Ref<GameObject> finishedBar;

    void Init(DailyMissionManager& manager, int missionIndex);
    void UpdateDisplay();
    void MissionCollect();
    int missionIndex() const { return _missionIndex; }

private:
    const MissionDefinition* mission() const;
    Ref<DailyMissionManager> _missionManager;
    int _missionIndex = -1;
};

} // namespace maz
