#pragma once
// A block (tag "Block") the hero carries, drops on plates and into water. For 0.5 s after it
// appears the hero cannot pick it up again.
#include "engine/core/Component.hpp"

namespace maz {

class Routine;

class BlockComponent : public Component {
    MAZ_COMPONENT(BlockComponent, Component)
public:
    bool isDroppedTimer = true;
    bool isFilling = false; // sinking into water: it fills that one water only

    void Fill();

    void Awake() override;

private:
    Routine DropTimer();
};

} // namespace maz
