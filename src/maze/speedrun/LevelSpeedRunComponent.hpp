#pragma once
// A timed run. The countdown starts when the hero leaves the start zone and shows seconds and
// thousandths on a timer canvas; it starts from the time of the last finished run of this level
// ("SpeedRun_Level_" + levelID), or from defaultSeconds the first time. Reaching the stop zone in
// time stores the time used (the next run must beat it) and ends the level 5 s later; running out
// of time hides the timer and ends it 1 s later. Either way the level ends as won, through the
// hub's speed-run exit. Once the run is over, neither zone does anything more.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/ui/Text.hpp"
#include "maze/ClassEvent.hpp"

#include <string>

namespace maz {

class GameObject;
class Routine;

class SpeedRunCanvasComponent : public Component {
    MAZ_COMPONENT(SpeedRunCanvasComponent, Component)
public:
    Ref<Text> timerText;
};

class LevelSpeedRunComponent : public Component {
    MAZ_COMPONENT(LevelSpeedRunComponent, Component)
public:
    // Designer values.
    std::string timerCanvasTemplate = "Maze/SpeedRunCanvas";
    int levelID = 0;
    float defaultSeconds = 30;

    // Run time.
    Ref<SpeedRunCanvasComponent> timerCanvas;
    bool timerIsRunning = false;
    Ref<GameObject> MAZCanvas;
    float speedRunRecord = 0;       // the countdown's starting value for this run
    float speedRunRecord_timer = 0; // time left

    static constexpr float kFinishWait = 5;  // seconds between the finish and the exit
    static constexpr float kTimeOutWait = 1; // seconds between the time-out and the exit

    // Raised when the run is over, after its closing wait.
    static ClassEvent<>& OnExitTrigger();
    static std::string RecordKey(int levelID) { return "SpeedRun_Level_" + std::to_string(levelID); }
    // "{0:00}:{1:000}": whole seconds, then the thousandths; 7.25 -> "07:250".
    static std::string FormatTime(float seconds);

    void StartTimer();
    void FinishReached();
    void DisplayTime(float timeToDisplay);
    void EndSpeedRun();
    bool runOver() const { return _runOver; }
    const std::string& shownTime() const { return _shown; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Routine ClosingWait(float seconds);
    bool _runOver = false;
    std::string _shown;
};

// The zones, direct children of the speed-run object: leaving the start zone starts the countdown,
// entering the stop zone finishes the run (and switches the stop zone off).
class SpeedRunStartSignalComponent : public Component {
    MAZ_COMPONENT(SpeedRunStartSignalComponent, Component)
public:
    Ref<LevelSpeedRunComponent> _levelSpeedRunComponent;
    void Start() override;
    void OnTriggerExit(GameObject& other) override;
};

class SpeedRunStopSignalComponent : public Component {
    MAZ_COMPONENT(SpeedRunStopSignalComponent, Component)
public:
    Ref<LevelSpeedRunComponent> _levelSpeedRunComponent;
    void Start() override;
    void OnTriggerEnter(GameObject& other) override;
};

} // namespace maz
