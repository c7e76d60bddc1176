/*
 * Fills one row of the missions panel and handles its collect button. Init binds the row to a
 * manager and an index and draws it; UpdateDisplay reads the mission afresh each time. A press
 * goes to the manager, which decides on and makes the payment, and the row marks itself collected
 * when that succeeds.
 */
#include "skills/missions/MissionDisplayComponent.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "skills/missions/DailyMissionManager.hpp"
#include "ui/PlayerStatsSource.hpp"

#include <cstdio>

namespace maz {

std::string MissionDisplayComponent::RewardIconPath(int rewardType) {
    std::string path = "MAZ/Images/UI/";
    // Reward 3 gives "img_coin-bank03"; a number outside 1 to 10 gives just the folder.
    if (rewardType < 1 || rewardType > 10) return path;
    char two[8];
    std::snprintf(two, sizeof two, "%02d", rewardType);
    return path + "img_coin-bank" + two;
}

const MissionDefinition* MissionDisplayComponent::mission() const {
    DailyMissionManager* m = _missionManager.Get();
    // Looked up on each call instead of keeping a pointer, so a vanished manager or an index out
    // of range gives null.
    return m ? m->mission(_missionIndex) : nullptr;
}

void MissionDisplayComponent::Init(DailyMissionManager& manager, int missionIndex) {
    // Both fields must be set before mission() and UpdateDisplay below can find anything.
    _missionManager = &manager;
    _missionIndex = missionIndex;
    if (GameObject* e = barEnd.Get()) e->SetActive(false);
    if (GameObject* f = finishedBar.Get()) f->SetActive(false);
    if (Button* b = button.Get()) {
        Ref<MissionDisplayComponent> self(this);
        b->onClick.AddListener([self] {
            if (MissionDisplayComponent* row = self.Get()) row->MissionCollect();
        });
    }
    if (const MissionDefinition* m = mission())
        if (Image* icon = rewardIcon.Get())
            icon->sprite = Resources::LoadSprite(RewardIconPath(static_cast<int>(m->rewardType)));
    UpdateDisplay();
}

void MissionDisplayComponent::UpdateDisplay() {
    const MissionDefinition* m = mission();
    if (!m) return;
    if (Text* t = description.Get()) t->SetText(m->description);
    if (Text* t = rewardAmount.Get()) t->SetText(std::to_string(m->rewardAmount));
    if (Button* b = button.Get()) b->SetInteractable(m->isFinished && !m->isCollected);
    if (GameObject* e = barEnd.Get()) e->SetActive(m->isFinished);
    if (GameObject* g = bar.Get()) {
        // Only x carries the progress; y and z keep their scale.
        Vec3 s = g->transform().localScale();
        // A goal of 0 counts as done: a full bar, never a division by zero.
        g->transform().SetLocalScale(
            {BarFraction(static_cast<float>(m->currentValue), static_cast<float>(m->goal)), s.y, s.z});
    }
    if (Text* t = missionGoal.Get()) t->SetText(std::to_string(m->goal));
    if (Text* t = currentValue.Get()) t->SetText(std::to_string(m->currentValue));
    if (GameObject* f = finishedBar.Get()) f->SetActive(m->isCollected);
}

void MissionDisplayComponent::MissionCollect() {
    DailyMissionManager* manager = _missionManager.Get();
    if (!manager || !manager->MissionCollect(_missionIndex)) return; // one payout per mission
    // The manager refreshes only the menu button after a payout, so the row updates itself here.
    if (Button* b = button.Get()) b->SetInteractable(false);
    if (GameObject* f = finishedBar.Get()) {
        f->SetActive(true);
        // The mark starts at scale 10 and drops to 1 within 0.7 seconds.
        f->transform().SetLocalScale({10, 10, 10});
        Tween::Scale(f, 1.0f, 0.7f).SetEase(Ease::OutBounce);
    }
}

} // namespace maz
