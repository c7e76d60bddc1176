#pragma once
// The overlap detector on a stone: the stone it touches, the last one entered winning. Leaving a
// stone forgets that one only; the detector then points at the latest stone it still touches.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

#include <vector>

namespace maz {

class MergeStoneComponent;

class MergeStoneTriggerComponent : public Component {
    MAZ_COMPONENT(MergeStoneTriggerComponent, Component)
public:
    Ref<MergeStoneComponent> parentStone;
    Ref<MergeStoneComponent> overlappingStone;

    void OnTriggerEnter(GameObject& other) override;
    void OnTriggerExit(GameObject& other) override;
    void OnDisable() override;

private:
    std::vector<Ref<MergeStoneComponent>> _touching; // in the order entered
};

} // namespace maz
