/*
 * Keeps a count of travellers, which a portal reads at the moment of entry. The flag starts true,
 * so a traveller must register here before the portal can start.
 */
#include "maze/pieces/PortalBlockerComponent.hpp"

#include "maze/pieces/PortalComponent.hpp"

namespace maz {

void PortalBlockerComponent::Start() {
    isBlocked = true;
    objectCounter = 0;
}

void PortalBlockerComponent::OnTriggerEnter(GameObject& other) {
    if (!PortalComponent::IsTraveller(other)) return;
    ++objectCounter;
    isBlocked = objectCounter > 1;
}

void PortalBlockerComponent::OnTriggerExit(GameObject& other) {
    if (!PortalComponent::IsTraveller(other)) return;
    --objectCounter;
    isBlocked = objectCounter > 1;
}

} // namespace maz
