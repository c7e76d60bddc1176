/*
 * Each arrow starts one endless yoyo tween in Start, with the end point worked out from its
 * position at that moment.
 */
#include "maze/decor/ArrowComponents.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/tween/Tween.hpp"

namespace maz {

void LevelArrowMoveComponent::Start() {
    Transform& t = gameObject().transform();
    // With distance 10, an arrow at x = 50 swings between 50 and 40.
    TweenHandle h = _direction == ArrowDirection::Horizontal
                        ? Tween::MoveX(&gameObject(), t.position().x - distance, 1)
                        : Tween::LocalMoveY(&gameObject(), t.localPosition().y - distance, 1);
    h.SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
}

void ArrowAnimationComponent::Start() {
    Tween::LocalMoveY(&gameObject(), gameObject().transform().localPosition().y - amount, 0.5f)
        .SetLoops(-1, LoopType::Yoyo);
}

} // namespace maz
