#pragma once
// The daily missions panel: one row per mission of today, in list order; rows beyond today's
// missions are hidden, and a day without missions says so.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

#include <vector>

namespace maz {

class DailyMissionManager;
class GameObject;
class MissionDisplayComponent;

class DailyMissionDisplay : public Component {
    MAZ_COMPONENT(DailyMissionDisplay, Component)
public:
    std::vector<Ref<MissionDisplayComponent>> missionDisplays; // the rows, set by the template
    Ref<GameObject> emptyText;                                 // shown on a day without missions

    void Init(DailyMissionManager& manager);
    void UpdateDisplays();
    void CloseDailyMissionDisplay();

private:
    Ref<DailyMissionManager> _dailyMissionManager;
};

} // namespace maz
