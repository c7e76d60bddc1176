#pragma once
// What a weapon or armour pick-up does (WeaponComponent, ArmorComponent): gone at once when its
// item was found before; otherwise its child "Sprite" shows the item's collect image, and the
// hero ("Player") takes it on first contact: its sound plays, the sprite hides, the box collider
// goes and the object follows a second later (so the sound can finish).
#include <string>

namespace maz {

class GameObject;

namespace ItemPickup {
// At creation. False when the item was found before (the pick-up is being destroyed).
bool Appear(GameObject& pickup, bool collectedBefore, const std::string& collectImage);
// After the hero took it.
void Vanish(GameObject& pickup);
} // namespace ItemPickup

} // namespace maz
