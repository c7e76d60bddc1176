#pragma once
// A bobbing hint arrow (kept apart from the maze's own arrows): on its first frame it starts an
// endless back-and-forth of one second per leg, `distance` along its direction (TOP moves its
// local y down; RIGHT its world x left; BOTTOM its world y up; LEFT its world x right).
#include "engine/core/Component.hpp"

namespace maz::Pralino {

enum class ArrowDirection : int { TOP = 0, RIGHT = 1, BOTTOM = 2, LEFT = 3 };

class ArrowMoveComponent : public Component {
    MAZ_COMPONENT(ArrowMoveComponent, Component)
public:
    ArrowDirection _direction = ArrowDirection::TOP;
    float distance = 0.3f;

    void Start() override;
};

} // namespace maz::Pralino
