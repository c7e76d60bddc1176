#pragma once
// A floor tile (or the floor as a whole): placed in depth on its first frame at y / 100.
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "maze/MazeDepth.hpp"

namespace maz {

class TileZPositionComponent : public Component {
    MAZ_COMPONENT(TileZPositionComponent, Component)
public:
    void Start() override { transform().SetPositionZ(TileZ(transform().position().y)); }
};

} // namespace maz
