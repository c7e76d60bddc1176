/*
 * Offers a weapon until the hero touches it. Awake asks the saved record whether it was found
 * before, and a take raises the definition and then hands the object to ItemPickup.
 */
#include "maze/pieces/WeaponComponent.hpp"

#include "engine/core/GameObject.hpp"
#include "framework/utilities/Tags.hpp"
#include "maze/HubNotifications.hpp"
#include "maze/character/ItemKeys.hpp"
#include "maze/pieces/ItemPickup.hpp"

namespace maz {

// The event lives in HubNotifications, so its listeners and this pick-up share one object.
ClassEvent<const WeaponDefinition&>& WeaponComponent::OnCollect() {
    return HubNotifications::WeaponCollect();
}

void WeaponComponent::Awake() {
    const bool found = ItemKeys::IsCollected(weaponDefinition.weaponType, weaponDefinition.ID);
    // Appear returns false for an item found before, so the flag also blocks contacts with a
    // pick-up already being destroyed.
    _isCollected = !ItemPickup::Appear(gameObject(), found, weaponDefinition.collectImage);
}

void WeaponComponent::OnTriggerEnter(GameObject& other) {
    if (_isCollected || other.tag() != Tags::Player) return;
    _isCollected = true; // before raising: whatever the hub does, this item is taken once
    OnCollect().Raise(weaponDefinition);
    ItemPickup::Vanish(gameObject());
}

} // namespace maz
