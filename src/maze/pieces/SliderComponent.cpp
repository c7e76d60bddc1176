/*
 * Waits out the delay, then swings the sprite without end.
 */
#include "maze/pieces/SliderComponent.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Routine.hpp"
#include "engine/tween/Tween.hpp"

namespace maz {

ClassEvent<SliderComponent&>& SliderComponent::OnSliderDamage() {
    static ClassEvent<SliderComponent&> e;
    return e;
}

void SliderComponent::Start() {
    StartRoutine(Run());
}

Routine SliderComponent::Run() {
    co_await Seconds(delay);
    // The distance is the end position in local x, not an offset: from 0 with 40 it sweeps 0 to
    // 40.
    if (GameObject* s = sprite.Get())
        Tween::LocalMoveX(s, distance, duration).SetEase(Ease::InOutQuad).SetLoops(-1, LoopType::Yoyo);
}

} // namespace maz
