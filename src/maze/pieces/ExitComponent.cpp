/*
 * Raises a class-wide event whenever an object carrying a PlayerComponent enters the trigger,
 * keeping no state, so another entry raises it again.
 */
#include "maze/pieces/ExitComponent.hpp"

#include "engine/core/GameObject.hpp"
#include "maze/player/PlayerComponent.hpp"

namespace maz {

ClassEvent<>& ExitComponent::OnExitTrigger() {
    static ClassEvent<> e;
    return e;
}

void ExitComponent::OnTriggerEnter(GameObject& other) {
    if (other.GetComponent<PlayerComponent>()) OnExitTrigger().Raise();
}

} // namespace maz
