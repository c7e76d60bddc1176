#pragma once
// A hedge of the maze: placed in depth once, when created, at (y + 200) / 40.
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "maze/MazeDepth.hpp"

namespace maz {

class HedgeComponent : public Component {
    MAZ_COMPONENT(HedgeComponent, Component)
public:
    void Awake() override { transform().SetPositionZ(SceneryZ(transform().position().y)); }
};

} // namespace maz
