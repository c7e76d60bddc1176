#pragma once
// Keeps how many of each item the player owns. Unlike currencies there is no floor at 0:
// callers test HasAmount before removing. An id without a definition is ignored: no entry,
// no change, no event, HasAmount false.
#include "framework/inventory/ItemDefinition.hpp"
#include "framework/inventory/ItemQuantity.hpp"
#include "framework/messaging/CommandBus.hpp"
#include "framework/messaging/EventBus.hpp"
#include "framework/messaging/Subscription.hpp"

namespace maz {

class InventoryService {
public:
    InventoryService(CommandBus& commandBus, EventBus& eventBus,
                     const ItemDefinitionCollection& itemDefinitionCollection,
                     ItemQuantityCollection& itemQuantityCollection);
    InventoryService(const InventoryService&) = delete;
    InventoryService& operator=(const InventoryService&) = delete;

    void AddItem(int itemId, int amount);
    void RemoveItem(int itemId, int amount);
    void RemoveItem(const ItemQuantity& itemQuantity) {
        RemoveItem(itemQuantity.itemId, itemQuantity.amount);
    }

    // The entry of a defined item, created with 0 on first use; nullptr otherwise.
    ItemQuantity* GetOrCreate(int itemId);
    // The count, 0 without an entry; never creates one.
    int GetAmount(int itemId) const;
    bool HasAmount(int itemId, int amount) const;
    bool HasAmount(const ItemQuantity& itemQuantity) const {
        return HasAmount(itemQuantity.itemId, itemQuantity.amount);
    }

    void AddItemCommandHandler(const AbstractCommand& command);
    void RemoveItemCommandHandler(const AbstractCommand& command);

private:
    CommandBus& _commandBus;
    EventBus& _eventBus;
    const ItemDefinitionCollection& _itemDefinitionCollection;
    ItemQuantityCollection& _itemQuantityCollection;

private:
    Subscriptions _subscriptions;
};

} // namespace maz
