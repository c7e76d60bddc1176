#pragma once
// A companion standing in the home scene; a tap on it (the home screen picks it) opens its popup.
// It bobs gently while it waits.
#include "engine/core/Component.hpp"

namespace maz {

class HomeCompanionComponent : public Component {
    MAZ_COMPONENT(HomeCompanionComponent, Component)
public:
    int tamagotchiId = 0;
    float bobHeight = 0.25f; // world units
    float bobSeconds = 0.9f;

    void Start() override;
};

} // namespace maz
