/*
 * Counts a timed run down and closes it by one of two ways, FinishReached or EndSpeedRun. The
 * start zone calls StartTimer, Update lowers the time left and redraws it, and whichever ending
 * comes first sets _runOver, which shuts out the other. Both endings then wait in ClosingWait
 * before raising the exit event.
 */
#include "maze/speedrun/LevelSpeedRunComponent.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/platform/Prefs.hpp"
#include "framework/utilities/Tags.hpp"
#include "maze/HubNotifications.hpp"

#include <cmath>
#include <cstdio>

namespace maz {

ClassEvent<>& LevelSpeedRunComponent::OnExitTrigger() {
    return HubNotifications::SpeedRunExit();
}

// There are no minutes: the seconds are padded to two digits and simply grow, so 65.5 gives
// "65:500".
std::string LevelSpeedRunComponent::FormatTime(float seconds) {
    if (!(seconds > 0)) seconds = 0; // a countdown below zero (or not a number) shows 00:000
    long whole = static_cast<long>(std::floor(seconds));
    long thousandths = std::lround((seconds - static_cast<float>(whole)) * 1000.0f);
    if (thousandths >= 1000) { // 7.9996 is 08:000, not 07:1000
        ++whole;
        thousandths -= 1000;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%02ld:%03ld", whole, thousandths);
    return text;
}

void LevelSpeedRunComponent::Start() {
    // Found first, because the timer canvas is created under it.
    MAZCanvas = scene().FindWithTag(Tags::MAZCanvas);
    timerIsRunning = false;
    if (Scene::HasTemplate(timerCanvasTemplate))
        if (GameObject* c = scene().Instantiate(timerCanvasTemplate, MAZCanvas.Get()))
            timerCanvas = c->GetComponent<SpeedRunCanvasComponent>();
    const PreferenceStore& prefs = PreferenceStore::Global();
    const std::string key = RecordKey(levelID);
    speedRunRecord = prefs.HasKey(key) ? prefs.GetFloat(key, defaultSeconds) : defaultSeconds;
    // A stored value that is zero, negative or not finite cannot serve as a countdown, so the
    // default replaces it.
    if (!std::isfinite(speedRunRecord) || speedRunRecord <= 0) speedRunRecord = defaultSeconds;
    speedRunRecord_timer = speedRunRecord;
    DisplayTime(speedRunRecord_timer);
}

void LevelSpeedRunComponent::Update() {
    if (!timerIsRunning) return;
    speedRunRecord_timer -= scene().time().deltaTime;
    DisplayTime(speedRunRecord_timer);
    if (speedRunRecord_timer <= 0) {
        // Cleared before the ending, so the next frame does not count on.
        timerIsRunning = false;
        EndSpeedRun();
    }
}

// The timer canvas hangs under MAZCanvas, not under this object, so it has to be destroyed by
// hand.
void LevelSpeedRunComponent::OnDestroy() {
    if (SpeedRunCanvasComponent* c = timerCanvas.Get()) scene().Destroy(&c->gameObject());
}

// Does not refill the time: leaving the start zone again lets the countdown carry on.
void LevelSpeedRunComponent::StartTimer() {
    if (_runOver) return;
    timerIsRunning = true;
}

void LevelSpeedRunComponent::FinishReached() {
    if (_runOver) return; // a late touch after a time-out, or a second one: nothing more
    _runOver = true;
    timerIsRunning = false;
    // Stores the time used, not the time left: 30 at the start with 22.5 left saves 7.5, and the
    // next run counts down from 7.5.
    PreferenceStore::Global().SetFloat(RecordKey(levelID), speedRunRecord - speedRunRecord_timer);
    StartRoutine(ClosingWait(kFinishWait));
}

// Keeps the text in _shown even when there is no canvas to draw it on.
void LevelSpeedRunComponent::DisplayTime(float timeToDisplay) {
    _shown = FormatTime(timeToDisplay);
    if (SpeedRunCanvasComponent* c = timerCanvas.Get())
        if (Text* t = c->timerText.Get()) t->SetText(_shown);
}

void LevelSpeedRunComponent::EndSpeedRun() {
    if (_runOver) return;
    // Set before the wait, so reaching the stop zone during it no longer stores a time.
    _runOver = true;
    if (SpeedRunCanvasComponent* c = timerCanvas.Get()) c->gameObject().SetActive(false);
    StartRoutine(ClosingWait(kTimeOutWait));
}

Routine LevelSpeedRunComponent::ClosingWait(float seconds) {
    co_await Seconds(seconds);
    OnExitTrigger().Raise();
}

// Looks only at the direct parent; under any other object the Ref stays empty and the zone does
// nothing.
void SpeedRunStartSignalComponent::Start() {
    if (GameObject* p = gameObject().parent())
        _levelSpeedRunComponent = p->GetComponent<LevelSpeedRunComponent>();
}

void SpeedRunStartSignalComponent::OnTriggerExit(GameObject& other) {
    if (!other.CompareTag(Tags::Player)) return;
    if (LevelSpeedRunComponent* run = _levelSpeedRunComponent.Get()) run->StartTimer();
}

void SpeedRunStopSignalComponent::Start() {
    if (GameObject* p = gameObject().parent())
        _levelSpeedRunComponent = p->GetComponent<LevelSpeedRunComponent>();
}

// Other objects passing through are ignored and leave the zone switched on for the hero.
void SpeedRunStopSignalComponent::OnTriggerEnter(GameObject& other) {
    if (!other.CompareTag(Tags::Player)) return;
    if (LevelSpeedRunComponent* run = _levelSpeedRunComponent.Get()) run->FinishReached();
    gameObject().SetActive(false);
}

} // namespace maz
