/*
 * Charges oxygen for the distance moved since the last frame and raises OnOxygenEmpty once when it
 * runs out. Awake takes the starting position, so the first Update does not charge for the
 * distance from the origin.
 */
#include "maze/player/PlayerOxygenComponent.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/TextMesh.hpp"

#include <cmath>

namespace maz {

ClassEvent<>& PlayerOxygenComponent::OnOxygenEmpty() {
    static ClassEvent<> e;
    return e;
}

void PlayerOxygenComponent::Awake() {
    position = transform().position();
    OxygenEmptyTriggerSent = false;
    _oxygenConsumption = 1;
}

void PlayerOxygenComponent::Update() {
    Vec3 now = transform().position();
    float dx = now.x - position.x, dy = now.y - position.y;
    // At a rate of 1, moving 3 sideways and 10 up costs 3 + 1 = 4.
    currentOxygen -= _oxygenConsumption * (std::fabs(dx) + std::fabs(dy) / 10.0f);
    if (currentOxygen <= 0 && !OxygenEmptyTriggerSent) {
        OxygenEmptyTriggerSent = true;
        OnOxygenEmpty().Raise();
    }
    position = now;
    if (TextMesh* t = oxygenText.Get()) {
        // Rounds up, so 0.2 left still shows 1 and 0 appears only when the oxygen is gone.
        int shown = currentOxygen > 0 ? static_cast<int>(std::ceil(currentOxygen)) : 0;
        t->text = "O2 " + std::to_string(shown);
        // Sky blue, coral when low: both read on the label's dark pill.
        t->color = currentOxygen > 30 ? Color::Hex(0x9fd8ff) : Color::Hex(0xff8f7a);
    }
}

} // namespace maz
