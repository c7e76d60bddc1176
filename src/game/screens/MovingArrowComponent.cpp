/*
 * Starts one endless tween: SetRelative makes height an offset from the starting y, and each
 * direction takes the given seconds.
 */
#include "game/screens/MovingArrowComponent.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/tween/Tween.hpp"

namespace maz {

void MovingArrowComponent::Start() {
    Tween::LocalMoveY(&gameObject(), height, seconds)
        .SetRelative()
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo);
}

} // namespace maz
