/*
 * Looks up the child once in Awake; SetSize then rescales it, or does nothing without it.
 */
#include "maze/pieces/PortalTimeBarComponent.hpp"

#include "engine/core/GameObject.hpp"

namespace maz {

void PortalTimeBarComponent::Awake() {
    bar = gameObject().FindChild("Bar");
}

void PortalTimeBarComponent::SetSize(float sizeNormalized) {
    if (GameObject* b = bar.Get()) b->transform().SetLocalScale({sizeNormalized, 1, 0});
}

} // namespace maz
