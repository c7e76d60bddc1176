#pragma once
// The exit: the hero touching it wins the level.
#include "engine/core/Component.hpp"
#include "maze/ClassEvent.hpp"

namespace maz {

class ExitComponent : public Component {
    MAZ_COMPONENT(ExitComponent, Component)
public:
    static ClassEvent<>& OnExitTrigger();

    void OnTriggerEnter(GameObject& other) override;
};

} // namespace maz
