/*
 * Pairs an item id with the number owned and gathers the pairs in a collection keyed by itemId,
 * the state that InventoryService reads and changes.
 */
#pragma once
#include "framework/utilities/IdCollection.hpp"

namespace maz {

struct ItemQuantity {
    ItemQuantity() = default;
    ItemQuantity(int id, int value) : itemId(id), amount(value) {}
    int itemId = 0;
    int amount = 0;
    friend bool operator==(const ItemQuantity&, const ItemQuantity&) = default;
};

// Saved as GameStateData.items: {"items":[{"itemId":1,"amount":4},...]}.
class ItemQuantityCollection : public IdCollection<ItemQuantity, &ItemQuantity::itemId> {
public:
    using IdCollection::IdCollection;
};

} // namespace maz
