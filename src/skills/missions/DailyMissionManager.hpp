#pragma once
// Daily missions (boot object "DailyMissionManager", tag "DailyMissionManager"). The day is the
// number of whole days since the first start ("FirstLaunchDate"); its missions count what the
// event hub forwards (coins, kills, merges, skill levels). A button on the maze canvas shows how
// many finished missions wait; its panel lists them and pays a collected reward into the bank.
// Progress and collected rewards are kept in "DailyMissionProgress" for the day they belong to,
// so a restart neither loses a day's progress nor pays a reward twice.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "maze/HubTargets.hpp"
#include "skills/missions/MissionDefinition.hpp"

#include <string>
#include <vector>

namespace maz {

class DailyMissionButtonComponent;
class DailyMissionDisplay;

class DailyMissionManager : public Component, public IMazeDailyMissions {
    MAZ_COMPONENT(DailyMissionManager, Component)
public:
    static constexpr const char* kFirstLaunchKey = "FirstLaunchDate";
    static constexpr const char* kProgressKey = "DailyMissionProgress";
    static constexpr int kMaxMissionsPerDay = 4; // rows of the panel

    // Designer values.
    std::vector<MissionDayDefinition> dailyMissionList; // day 0, day 1, ...; loaded when empty
    std::string DailyMissionDisplayTemplate = "Missions/DailyMissionDisplay";
    std::string DailyMissionButtonTemplate = "Missions/DailyMissionButton";

    // Today's entry (none past the end of the list or when the clock lies before the first start).
    MissionDayDefinition currentDailyMission;
    int day() const { return _day; }
    bool hasMissions() const { return _day >= 0; }
    MissionDefinition* mission(int index);
    int missionCount() const { return static_cast<int>(currentDailyMission.missions.size()); }

    // IMazeDailyMissions (from the hub).
    void CoinCollected() override;
    void EnemyKilled() override;
    void MergeCoins() override;
    void Skill() override;

    void OpenDailyMissionDisplay();
    void CloseDailyMissionDisplay();
    DailyMissionDisplay* display() const;
    // Pays a finished, not yet collected mission's reward into the bank; false (and nothing paid)
    // for any other.
    bool MissionCollect(int index);
    // Finished missions whose reward waits, shown on the button.
    int WaitingCount() const;
    void UpdateMissionManager();

    void Awake() override;
    void Start() override;

private:
    void Count(MissionType type);
    void ChooseDay();
    void LoadProgress();
    void StoreProgress() const;

    int _day = -1;
    Ref<Component> _dailyMissionDisplay; // DailyMissionDisplay
    Ref<Component> _dailyMissionButton;  // DailyMissionButtonComponent
};

} // namespace maz
