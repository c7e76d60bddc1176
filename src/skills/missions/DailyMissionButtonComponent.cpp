/*
 * Drives a badge, its number and a bobbing dot from a single count of waiting missions. Awake
 * hides the badge and records the dot's height; UpdateMissions then switches everything by whether
 * the count is above zero.
 */
#include "skills/missions/DailyMissionButtonComponent.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Text.hpp"

#include <string>

namespace maz {

void DailyMissionButtonComponent::Awake() {
    if (Text* t = amount.Get()) t->gameObject().SetActive(false);
    if (GameObject* r = redDot.Get()) r->SetActive(false);
    // Read before the first bob moves the dot, since UpdateMissions needs it to put the dot back.
    if (GameObject* d = dot.Get()) _dotRestY = d->transform().localPosition().y;
}

void DailyMissionButtonComponent::UpdateMissions(int missionAmount) {
    const bool waiting = missionAmount > 0;
    if (Text* t = amount.Get()) {
        t->gameObject().SetActive(waiting);
        if (waiting) t->SetText(std::to_string(missionAmount));
    }
    if (GameObject* r = redDot.Get()) r->SetActive(waiting);
    GameObject* d = dot.Get();
    if (!d) return;
    if (waiting) {
        // One bobbing tween, however often the count changes.
        if (!_bob.IsActive())
            _bob = Tween::LocalMoveY(d, 25, 3).SetEase(Ease::InElastic).SetLoops(-1, LoopType::Yoyo);
    } else if (_bob.IsActive()) {
        // The swing can be cut at any height, so y is put back by hand; x and z keep their current
        // values.
        _bob.Kill();
        Vec3 p = d->transform().localPosition();
        d->transform().SetLocalPosition({p.x, _dotRestY, p.z});
    }
}

} // namespace maz
