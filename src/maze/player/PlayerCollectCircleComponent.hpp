#pragma once
// Draws the hero's coin-collect radius as a ring (line renderer in local space).
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace maz {

class LineRenderer;

class PlayerCollectCircleComponent : public Component {
    MAZ_COMPONENT(PlayerCollectCircleComponent, Component)
public:
    int segments = 50;
    float xradius = 5;
    float yradius = 5;
    Ref<LineRenderer> line;

    void CreatePoints();

    void Start() override;
};

} // namespace maz
