/*
 * Picks one tween target from the arrow's starting position and direction, then loops the tween
 * without end.
 */
#include "merge/ArrowMoveComponent.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/tween/Tween.hpp"

namespace maz::Pralino {

void ArrowMoveComponent::Start() {
    GameObject* g = &gameObject();
    const Vec3 p = transform().position();
    TweenHandle t;
    switch (_direction) {
    case ArrowDirection::TOP:
        t = Tween::LocalMoveY(g, transform().localPosition().y - distance, 1);
        break;
    case ArrowDirection::RIGHT:
        t = Tween::MoveX(g, p.x - distance, 1);
        break;
    // With y at 2 and a distance of 0.3, the arrow travels to 2.3 and back.
    case ArrowDirection::BOTTOM:
        t = Tween::MoveY(g, p.y + distance, 1);
        break;
    case ArrowDirection::LEFT:
        t = Tween::MoveX(g, p.x + distance, 1);
        break;
    }
    // Yoyo reverses each leg, so the arrow returns without a jump.
    t.SetLoops(-1, LoopType::Yoyo);
}

} // namespace maz::Pralino
