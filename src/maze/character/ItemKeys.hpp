#pragma once
// The saved keys of the hero's equipment: "Item_Equipped_" + slot name holds the id worn in that
// slot; "Item_" + slot name + "_" + id + "_IsCollected" holds 1 once the item was found (a found
// item is gone from its level for good).
#include "maze/character/ItemType.hpp"

#include <string>

namespace maz::ItemKeys {

std::string Equipped(ItemType slot);          // "Item_Equipped_Chest"
std::string Collected(ItemType slot, int id); // "Item_Chest_105_IsCollected"
bool IsCollected(ItemType slot, int id);      // the key holds 1
void MarkCollected(ItemType slot, int id);
// The id saved for a slot, checked: a missing key, 0 or an id outside the item table (one log
// line) is the slot's starting piece.
int SavedEquipped(ItemType slot);

} // namespace maz::ItemKeys
