#pragma once
// Marks the hero's coin collector child ("CoinCollector"), the trigger ring that takes coins.
#include "engine/core/Component.hpp"

namespace maz {

class CoinCollectorComponent : public Component {
    MAZ_COMPONENT(CoinCollectorComponent, Component)
};

} // namespace maz
