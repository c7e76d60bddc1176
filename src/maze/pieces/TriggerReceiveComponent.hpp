#pragma once
#include "engine/core/Component.hpp"
#include "maze/MazeTypes.hpp"

namespace maz {

// Data only: the signal a door or portal answers to.
class TriggerReceiveComponent : public Component {
    MAZ_COMPONENT(TriggerReceiveComponent, Component)
public:
    SignalType signalType = SignalType::RED;
    TriggerType triggerType = TriggerType::OPEN_DOOR;
};

} // namespace maz
