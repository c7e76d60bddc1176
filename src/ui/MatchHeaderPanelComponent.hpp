#pragma once
// The goal-based match header: the running match's goals (one slot each), a star per video still
// available, the turns left, the goals' progress bar, the coins collected in the maze, and a
// cancel button (pulsed: opens the match-cancel popup). A new match rebuilds the goal slots; the
// stars are built once, on the first frame, when a match is running then.
#include "engine/core/Handle.hpp"
#include "framework/messaging/MatchMessages.hpp"
#include "ui/MazeUiTargets.hpp"
#include "ui/PanelComponent.hpp"

#include "framework/messaging/Subscription.hpp"
#include <map>
#include <string>
#include <vector>

namespace maz {

class EventDispatcher;
class GameObject;
class ProgressBar;
class Text;

class MatchHeaderPanelComponent : public PanelComponent, public IMazeHeaderPanel {
    MAZ_COMPONENT(MatchHeaderPanelComponent, PanelComponent)
public:
    std::string goalSlotTemplate = "MatchHeaderGoalSlot";
    std::string starTemplate = "MatchHeaderVideoStar";

    std::map<int, Ref<GameObject>> matchGoals;
    std::vector<Ref<GameObject>> matchStars;
    int maxCoinNumber = 0;

    void Start() override;
    void OnDestroy() override;

    void SetupMatchGoals();
    void SetupMatchStars();
    void UpdateMatchStars();
    void UpdateMatchTurns();
    void UpdateMatchProgress();
    void ResetCoinCounter() override;
    // Recounts the coins left in the scene; the flag of the maze side's call is not needed.
    void UpdatePanel(bool coinCollected = false) override;

    void OnMatchStarted(const MatchStartedEvent& e);
    void OnGoalUpdated(const MatchGoalUpdatedEvent& e);
    void OnTurnsChanged(const MatchTurnsChangedEvent& e);
    void OnVideosChanged(const MatchVideosChangedEvent& e);

private:
    Ref<GameObject> buttonCancel, panelGoals, panelStars;
    Ref<Text> textTurns, _coinProgress;
    Ref<ProgressBar> progressBar;
    EventDispatcher* _events = nullptr;

private:
    Subscriptions _subscriptions;
};

} // namespace maz
