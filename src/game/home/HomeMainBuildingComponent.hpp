#pragma once
#include "engine/core/Component.hpp"

namespace maz {

// Marks the house of the home scene; no behaviour.
class HomeMainBuildingComponent : public Component {
    MAZ_COMPONENT(HomeMainBuildingComponent, Component)
};

} // namespace maz
