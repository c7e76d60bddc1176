/*
 * Holds the one event that all senders share.
 */
#include "maze/pieces/TriggerSendComponent.hpp"

namespace maz {

ClassEvent<TriggerSendComponent&>& TriggerSendComponent::OnTriggered() {
    static ClassEvent<TriggerSendComponent&> e;
    return e;
}

} // namespace maz
