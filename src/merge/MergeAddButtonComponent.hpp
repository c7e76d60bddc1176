#pragma once
// The add button of the board: a press on its collider lays a stone of the picked colour.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace maz {

class MergeAddButtonComponent : public Component {
    MAZ_COMPONENT(MergeAddButtonComponent, Component)
public:
    Ref<GameObject> mergeManager;

    void Press();
    void OnPointerDown() override { Press(); }
};

// The collect button: a press starts the collect run of the board.
class MergeCollectButtonComponent : public Component {
    MAZ_COMPONENT(MergeCollectButtonComponent, Component)
public:
    Ref<GameObject> mergeManager;

    void Press();
    void OnPointerDown() override { Press(); }
};

} // namespace maz
