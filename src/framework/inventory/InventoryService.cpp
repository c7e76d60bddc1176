/*
 * Changes item counts on command or direct call and announces the results. Both paths meet in
 * AddItem and RemoveItem, which find or create the entry, store the new count and then dispatch
 * two events. Delivery is synchronous, so listeners have run before either method returns.
 */
#include "framework/inventory/InventoryService.hpp"

#include "framework/inventory/InventoryMessages.hpp"
#include "framework/utilities/NumberHelper.hpp"

namespace maz {

InventoryService::InventoryService(CommandBus& commandBus, EventBus& eventBus,
                                   const ItemDefinitionCollection& itemDefinitionCollection,
                                   ItemQuantityCollection& itemQuantityCollection)
    : _commandBus(commandBus), _eventBus(eventBus), _itemDefinitionCollection(itemDefinitionCollection),
      _itemQuantityCollection(itemQuantityCollection) {
    _subscriptions +=
        _commandBus.Dispatcher().Subscribe<AddItemCommand>(this, &InventoryService::AddItemCommandHandler);
    _subscriptions += _commandBus.Dispatcher().Subscribe<RemoveItemCommand>(
        this, &InventoryService::RemoveItemCommandHandler);
}

ItemQuantity* InventoryService::GetOrCreate(int itemId) {
    if (!_itemDefinitionCollection.FindById(itemId)) return nullptr;
    if (ItemQuantity* entry = _itemQuantityCollection.FindById(itemId)) return entry;
    _itemQuantityCollection.Add(ItemQuantity(itemId, 0));
    // Looked up again because the caller needs the stored entry, not the temporary passed to Add.
    return _itemQuantityCollection.FindById(itemId);
}

void InventoryService::AddItem(int itemId, int amount) {
    ItemQuantity* entry = GetOrCreate(itemId);
    if (!entry) return;
    entry->amount = SaturatingAdd(entry->amount, amount);
    // Copied before dispatching: a listener may change this item again, and the changed event must
    // still carry the count reached here.
    const int count = entry->amount;
    _eventBus.Dispatch(InventoryItemAddedEvent(itemId, amount));
    _eventBus.Dispatch(InventoryItemChangedEvent(itemId, count));
}

void InventoryService::RemoveItem(int itemId, int amount) {
    ItemQuantity* entry = GetOrCreate(itemId);
    if (!entry) return;
    // Widened before negating, since -INT_MIN does not fit an int. With 2 owned, removing 5 stores
    // -3.
    entry->amount = SaturatingAdd(entry->amount, -static_cast<int64_t>(amount), INT_MIN); // may go below 0
    const int count = entry->amount;
    _eventBus.Dispatch(InventoryItemRemovedEvent(itemId, amount));
    _eventBus.Dispatch(InventoryItemChangedEvent(itemId, count));
}

int InventoryService::GetAmount(int itemId) const {
    const ItemQuantity* entry = _itemQuantityCollection.FindById(itemId);
    return entry ? entry->amount : 0;
}

bool InventoryService::HasAmount(int itemId, int amount) const {
    // The definition test matters when amount is 0 or less: an unknown id counts as 0 and would
    // otherwise pass.
    return _itemDefinitionCollection.FindById(itemId) && GetAmount(itemId) >= amount;
}

void InventoryService::AddItemCommandHandler(const AbstractCommand& command) {
    // The cast relies on the dispatcher matching the exact class; a direct caller must pass an
    // AddItemCommand.
    const auto& add = static_cast<const AddItemCommand&>(command);
    AddItem(add.itemId, add.amount);
}

void InventoryService::RemoveItemCommandHandler(const AbstractCommand& command) {
    const auto& remove = static_cast<const RemoveItemCommand&>(command);
    RemoveItem(remove.itemId, remove.amount);
}

} // namespace maz
