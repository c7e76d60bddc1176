#include "game/home/HomeCompanionComponent.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/tween/Tween.hpp"

namespace maz {

void HomeCompanionComponent::Start() {
    // Bob the picture, not the object: the collider stays where the player taps.
    GameObject* picture = gameObject().FindChild("Picture");
    if (!picture) return;
    Tween::LocalMoveY(picture, bobHeight, bobSeconds)
        .SetRelative()
        .SetEase(Ease::InOutSine)
        .SetDelay(0.3f * static_cast<float>(tamagotchiId))
        .SetLoops(-1, LoopType::Yoyo);
}

} // namespace maz
