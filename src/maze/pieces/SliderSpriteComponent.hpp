#pragma once
#include "engine/core/Component.hpp"

namespace maz {

// The moving part of a slider (kinematic body, solid collider): hitting the hero is a hit of
// its slider.
class SliderSpriteComponent : public Component {
    MAZ_COMPONENT(SliderSpriteComponent, Component)
public:
    void OnCollisionEnter(GameObject& other) override;
};

} // namespace maz
