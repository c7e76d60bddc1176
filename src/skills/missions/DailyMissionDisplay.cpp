/*
 * Binds the panel's rows to today's missions and passes refreshes on to them. The manager calls
 * Init after creating the panel, then UpdateDisplays when a count changes. Rows that Init switched
 * off are left unbound and are skipped while inactive.
 */
#include "skills/missions/DailyMissionDisplay.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "skills/missions/DailyMissionManager.hpp"
#include "skills/missions/MissionDisplayComponent.hpp"

namespace maz {

void DailyMissionDisplay::Init(DailyMissionManager& manager) {
    _dailyMissionManager = &manager;
    const int n = manager.missionCount();
    for (size_t i = 0; i < missionDisplays.size(); ++i)
        if (MissionDisplayComponent* row = missionDisplays[i].Get()) {
            const bool used = static_cast<int>(i) < n;
            row->gameObject().SetActive(used);
            if (used) row->Init(manager, static_cast<int>(i));
        }
    if (GameObject* e = emptyText.Get()) e->SetActive(n == 0);
}

void DailyMissionDisplay::UpdateDisplays() {
    for (auto& r : missionDisplays)
        if (MissionDisplayComponent* row = r.Get())
            if (row->gameObject().activeSelf()) row->UpdateDisplay();
}

// The manager destroys the panel and clears its own reference; the panel removes itself only when
// the manager is gone.
void DailyMissionDisplay::CloseDailyMissionDisplay() {
    if (DailyMissionManager* m = _dailyMissionManager.Get())
        m->CloseDailyMissionDisplay();
    else
        scene().Destroy(&gameObject());
}

} // namespace maz
