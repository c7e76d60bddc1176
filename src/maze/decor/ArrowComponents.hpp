#pragma once
// Bobbing arrows that point the way: LevelArrowMoveComponent swings an arrow `distance` units
// back and forth (world x, or local y) once a second; ArrowAnimationComponent bobs a picture up
// and down every half second.
#include "engine/core/Component.hpp"

namespace maz {

enum class ArrowDirection : int { Horizontal = 0, Vertical = 1 };

class LevelArrowMoveComponent : public Component {
    MAZ_COMPONENT(LevelArrowMoveComponent, Component)
public:
    ArrowDirection _direction = ArrowDirection::Vertical;
    float distance = 10;
    void Start() override;
};

class ArrowAnimationComponent : public Component {
    MAZ_COMPONENT(ArrowAnimationComponent, Component)
public:
    float amount = 0.5f; // units the picture dips
    void Start() override;
};

} // namespace maz
