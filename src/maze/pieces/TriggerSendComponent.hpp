#pragma once
// A signal a lever or plate sends: a colour and what it asks for. The maze manager passes it to
// every receiver of the same colour and kind.
#include "engine/core/Component.hpp"
#include "maze/ClassEvent.hpp"
#include "maze/MazeTypes.hpp"

namespace maz {

class TriggerSendComponent : public Component {
    MAZ_COMPONENT(TriggerSendComponent, Component)
public:
    static ClassEvent<TriggerSendComponent&>& OnTriggered();

    SignalType signalType = SignalType::RED;
    TriggerType triggerType = TriggerType::OPEN_DOOR;

    void Triggered() { OnTriggered().Raise(*this); }
};

} // namespace maz
