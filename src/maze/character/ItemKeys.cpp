/*
 * Item progress is kept under preference keys built from the slot's name, and each query reads the
 * global store afresh, so nothing is cached here. The equipped id is checked against the item
 * table on every read.
 */
#include "maze/character/ItemKeys.hpp"

#include "engine/platform/Log.hpp"
#include "engine/platform/Prefs.hpp"
#include "maze/character/CharacterItemDefinitionCollection.hpp"

namespace maz::ItemKeys {

std::string Equipped(ItemType slot) {
    return "Item_Equipped_" + std::string(ItemTypeName(slot));
}

std::string Collected(ItemType slot, int id) {
    return "Item_" + std::string(ItemTypeName(slot)) + "_" + std::to_string(id) + "_IsCollected";
}

bool IsCollected(ItemType slot, int id) {
    // A missing key reads as 0, so the item counts as not collected.
    return PreferenceStore::Global().GetInt(Collected(slot, id), 0) == 1;
}

void MarkCollected(ItemType slot, int id) {
    PreferenceStore::Global().SetInt(Collected(slot, id), 1);
}

int SavedEquipped(ItemType slot) {
    const PreferenceStore& prefs = PreferenceStore::Global();
    const std::string key = Equipped(slot);
    const int start = CharacterItemDefinitionCollection::StartingId(slot);
    if (!prefs.HasKey(key)) return start;
    const int id = prefs.GetInt(key, start);
    // Must come before the table check: IsInTable accepts 0 for armour, so a saved 0 would
    // otherwise be returned instead of, say, chest 100.
    if (id == 0) return start;
    if (!CharacterItemDefinitionCollection::IsInTable(slot, id)) {
        Log::Error("Items: \"" + key + "\" = " + std::to_string(id) + " is not a " +
                   std::string(ItemTypeName(slot)) + " of the item table; wearing the starting piece");
        return start;
    }
    return id;
}

} // namespace maz::ItemKeys
