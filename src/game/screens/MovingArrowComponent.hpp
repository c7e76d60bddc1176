#pragma once
// Bobs its object up and down for ever (the arrow over the next level to play).
#include "engine/core/Component.hpp"

namespace maz {

class MovingArrowComponent : public Component {
    MAZ_COMPONENT(MovingArrowComponent, Component)
public:
    float height = 0.45f; // world units
    float seconds = 0.55f;

    void Start() override;
};

} // namespace maz
