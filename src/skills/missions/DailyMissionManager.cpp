/*
 * Picks today's missions, counts game events towards them, saves their progress and pays their
 * rewards. Awake loads the list, then ChooseDay copies one day into currentDailyMission and
 * LoadProgress lays the saved values over that copy. Each event runs through Count, which stores
 * progress and refreshes the button and the open panel as needed; MissionCollect turns a finished
 * mission into a bank payment. The button and panel are held through Ref handles and checked
 * before use, so counting works without either of them.
 */
#include "skills/missions/DailyMissionManager.hpp"

#include "bank/Bank.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/platform/Clock.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/ui/Button.hpp"
#include "framework/utilities/Tags.hpp"
#include "skills/missions/DailyMissionButtonComponent.hpp"
#include "skills/missions/DailyMissionDisplay.hpp"
#include "skills/missions/MissionDate.hpp"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace maz {

void DailyMissionManager::Awake() {
    // The list must be filled before ChooseDay, which checks the day against its size. A list set
    // beforehand is kept.
    if (dailyMissionList.empty()) dailyMissionList = LoadDailyMissions();
    // The button on the maze canvas; a press opens the panel.
    GameObject* canvas = scene().FindWithTag(Tags::MAZCanvas);
    if (canvas && Scene::HasTemplate(DailyMissionButtonTemplate))
        if (GameObject* b = scene().Instantiate(DailyMissionButtonTemplate, canvas)) {
            _dailyMissionButton = b->GetComponent<DailyMissionButtonComponent>();
            if (auto* button = b->GetComponent<Button>()) {
                // The listener holds a Ref rather than a raw this, so a press after the manager is
                // gone does nothing.
                Ref<DailyMissionManager> self(this);
                button->onClick.AddListener([self] {
                    if (DailyMissionManager* m = self.Get()) m->OpenDailyMissionDisplay();
                });
            }
        }
    ChooseDay();
}

void DailyMissionManager::ChooseDay() {
    PreferenceStore& prefs = PreferenceStore::Global();
    const int64_t now = Clock::LocalSeconds();
    std::optional<int64_t> first;
    if (prefs.HasKey(kFirstLaunchKey)) {
        const std::string stored = prefs.GetString(kFirstLaunchKey);
        first = MissionDate::ParseIso(stored);
        if (!first) {
            // An older save wrote the device culture's form: read it and store it anew.
            first = MissionDate::ParseCulture(stored);
            if (first)
                prefs.SetString(kFirstLaunchKey, MissionDate::FormatIso(*first));
            else
                Log::Warning(std::string(kFirstLaunchKey) + " \"" + stored +
                             "\" is not a date: the missions start again from the first day");
        }
    }
    if (!first) {
        // Also reached when the stored text was unreadable: today becomes day 0 and overwrites it.
        first = now;
        prefs.SetString(kFirstLaunchKey, MissionDate::FormatIso(now));
    }
    const int d = MissionDate::DaysSince(*first, now);
    // With 7 entries, days 0 to 6 pick an entry; day 7, or -1 from a clock set before the first
    // start, gives _day = -1 and no missions.
    _day = d >= 0 && d < static_cast<int>(dailyMissionList.size()) ? d : -1;
    // A copy, so progress changes currentDailyMission and leaves dailyMissionList as loaded.
    currentDailyMission = _day >= 0 ? dailyMissionList[static_cast<size_t>(_day)] : MissionDayDefinition{};
    if (currentDailyMission.missions.size() > static_cast<size_t>(kMaxMissionsPerDay)) {
        Log::Warning("daily missions: day " + std::to_string(_day) + " has " +
                     std::to_string(currentDailyMission.missions.size()) + " missions, the panel shows " +
                     std::to_string(kMaxMissionsPerDay));
        currentDailyMission.missions.resize(kMaxMissionsPerDay);
    }
    // Runs last because it matches saved IDs against the missions just chosen.
    LoadProgress();
}

void DailyMissionManager::LoadProgress() {
    // "day N;ID:value:collected;..." for today; another day's progress is dropped.
    PreferenceStore& prefs = PreferenceStore::Global();
    if (!prefs.HasKey(kProgressKey)) return;
    const std::string text = prefs.GetString(kProgressKey);
    std::istringstream in(text);
    std::string part;
    // -2 means no day part was read; it differs from the -1 that _day uses for a day without
    // missions.
    int storedDay = -2;
    bool bad = false;
    while (std::getline(in, part, ';')) {
        if (part.rfind("day ", 0) == 0) {
            // In "day 3;7:2:0" this sets storedDay to 3, and the next part gives mission 7 the
            // value 2, not collected.
            storedDay = std::atoi(part.c_str() + 4);
            continue;
        }
        int id = 0, value = 0, collected = 0;
        char c1 = 0, c2 = 0;
        std::istringstream p(part);
        if (!(p >> id >> c1 >> value >> c2 >> collected) || c1 != ':' || c2 != ':') {
            bad = true;
            continue;
        }
        if (storedDay != _day || _day < 0) continue;
        for (MissionDefinition& m : currentDailyMission.missions)
            if (m.ID == id) {
                // The goal may have changed since saving: a stored 7 with a goal of 5 loads as 5
                // and finished. isFinished is derived here, not saved.
                m.currentValue = std::clamp(value, 0, m.goal);
                m.isFinished = m.currentValue >= m.goal;
                m.isCollected = collected != 0 && m.isFinished;
            }
    }
    if (bad || storedDay == -2)
        Log::Warning(std::string(kProgressKey) + " \"" + text + "\" is partly unreadable");
}

void DailyMissionManager::StoreProgress() const {
    if (_day < 0) return;
    std::string s = "day " + std::to_string(_day);
    for (const MissionDefinition& m : currentDailyMission.missions)
        s += ";" + std::to_string(m.ID) + ":" + std::to_string(m.currentValue) + ":" +
             (m.isCollected ? "1" : "0");
    PreferenceStore::Global().SetString(kProgressKey, s);
}

void DailyMissionManager::Start() {
    // Falls back to a button already in the scene when Awake created none.
    if (!_dailyMissionButton)
        if (GameObject* b = scene().FindWithTag(Tags::DailyMissionButton))
            _dailyMissionButton = b->GetComponent<DailyMissionButtonComponent>();
    UpdateMissionManager();
}

// The pointer leads into currentDailyMission.missions and is valid only until ChooseDay replaces
// that list.
MissionDefinition* DailyMissionManager::mission(int index) {
    if (index < 0 || index >= missionCount()) return nullptr;
    return &currentDailyMission.missions[static_cast<size_t>(index)];
}

// One event advances every unfinished mission of its type, so two coin missions both gain from one
// coin. Values stop at the goal, and once all of that type are full an event stores nothing.
void DailyMissionManager::Count(MissionType type) {
    bool changed = false, finished = false;
    for (MissionDefinition& m : currentDailyMission.missions) {
        if (m.type != type || m.currentValue >= m.goal) continue;
        ++m.currentValue;
        changed = true;
        if (m.currentValue == m.goal) {
            m.isFinished = true;
            finished = true;
        }
    }
    if (!changed) return;
    StoreProgress();
    // The button shows finished missions, so counting changes its number only when one reaches its
    // goal.
    if (finished) UpdateMissionManager();
    if (DailyMissionDisplay* d = display()) d->UpdateDisplays();
}

void DailyMissionManager::CoinCollected() {
    Count(MissionType::CollectCoins);
}
void DailyMissionManager::EnemyKilled() {
    Count(MissionType::KillEnemy);
}
void DailyMissionManager::MergeCoins() {
    Count(MissionType::MergeCoins);
}
void DailyMissionManager::Skill() {
    Count(MissionType::Skill);
}

DailyMissionDisplay* DailyMissionManager::display() const {
    // The cast holds because OpenDailyMissionDisplay is the one place that assigns this reference,
    // and it stores a DailyMissionDisplay.
    return static_cast<DailyMissionDisplay*>(_dailyMissionDisplay.Get());
}

void DailyMissionManager::OpenDailyMissionDisplay() {
    if (_dailyMissionDisplay) return; // one panel at a time
    GameObject* canvas = scene().FindWithTag(Tags::MAZCanvas);
    if (!Scene::HasTemplate(DailyMissionDisplayTemplate)) return;
    GameObject* g = scene().Instantiate(DailyMissionDisplayTemplate, canvas);
    auto* d = g ? g->GetComponent<DailyMissionDisplay>() : nullptr;
    if (!d) return;
    _dailyMissionDisplay = d;
    d->Init(*this);
}

void DailyMissionManager::CloseDailyMissionDisplay() {
    if (DailyMissionDisplay* d = display()) scene().Destroy(&d->gameObject());
    // Lets OpenDailyMissionDisplay build a new panel without depending on when the destroyed one
    // goes away.
    _dailyMissionDisplay.Reset();
}

bool DailyMissionManager::MissionCollect(int index) {
    MissionDefinition* m = mission(index);
    if (!m || !m->isFinished || m->isCollected) return false;
    Bank* bank = nullptr;
    if (GameObject* b = scene().FindWithTag(Tags::Bank)) bank = b->GetComponent<Bank>();
    // The bank is looked up before anything is marked, so a failure leaves the reward collectable.
    if (!bank) {
        Log::Warning("daily missions: no bank to pay mission " + std::to_string(m->ID) + " into");
        return false;
    }
    // Marked before paying, so a repeated call is turned away by the check above.
    m->isCollected = true;
    bank->Add({m->rewardType, m->rewardAmount});
    StoreProgress();
    bank->Save(); // a collected reward is a safe point
    Log::Info("daily mission " + std::to_string(m->ID) + " collected: " + std::to_string(m->rewardAmount) +
              " " + std::string(CurrencyTypeName(m->rewardType)));
    UpdateMissionManager();
    return true;
}

int DailyMissionManager::WaitingCount() const {
    int n = 0;
    for (const MissionDefinition& m : currentDailyMission.missions)
        n += m.isFinished && !m.isCollected;
    return n;
}

void DailyMissionManager::UpdateMissionManager() {
    if (auto* b = static_cast<DailyMissionButtonComponent*>(_dailyMissionButton.Get()))
        b->UpdateMissions(WaitingCount());
}

} // namespace maz
