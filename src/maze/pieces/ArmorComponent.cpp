/*
 * Settles at wake-up whether the armour can still be taken, then lets the player's first contact
 * announce it to the hub and remove it.
 */
#include "maze/pieces/ArmorComponent.hpp"

#include "engine/core/GameObject.hpp"
#include "framework/utilities/Tags.hpp"
#include "maze/HubNotifications.hpp"
#include "maze/character/ItemKeys.hpp"
#include "maze/pieces/ItemPickup.hpp"

namespace maz {

ClassEvent<const ArmorDefinition&>& ArmorComponent::OnCollect() {
    return HubNotifications::ArmorCollect();
}

void ArmorComponent::Awake() {
    const bool found = ItemKeys::IsCollected(armorDefinition.armorType, armorDefinition.ID);
    // Appear's result is inverted: when it returns false the flag starts set, and OnTriggerEnter
    // ignores every contact.
    _isCollected = !ItemPickup::Appear(gameObject(), found, armorDefinition.collectImage);
}

void ArmorComponent::OnTriggerEnter(GameObject& other) {
    if (_isCollected || other.tag() != Tags::Player) return;
    _isCollected = true; // before raising: whatever the hub does, this item is taken once
    OnCollect().Raise(armorDefinition);
    ItemPickup::Vanish(gameObject());
}

} // namespace maz
