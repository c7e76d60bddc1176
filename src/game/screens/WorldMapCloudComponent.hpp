#pragma once
// A cloud drifting sideways over the world map; past the far edge it starts again at the other.
#include "engine/core/Component.hpp"

namespace maz {

class WorldMapCloudComponent : public Component {
    MAZ_COMPONENT(WorldMapCloudComponent, Component)
public:
    float speed = 0.2f; // world units per second; negative drifts left
    float minX = -10.0f;
    float maxX = 10.0f;

    void Update() override;
};

} // namespace maz
