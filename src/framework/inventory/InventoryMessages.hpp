/*
 * Carries inventory requests in and inventory news out: InventoryService handles the add and
 * remove commands, and follows a change with an added or removed event, then a changed event.
 */
#pragma once
#include "framework/messaging/AbstractMessage.hpp"

namespace maz {

struct AddItemCommand : AbstractCommand {
    AddItemCommand(int id, int value) : itemId(id), amount(value) {}
    const int itemId;
    const int amount;
};

struct RemoveItemCommand : AbstractCommand {
    RemoveItemCommand(int id, int value) : itemId(id), amount(value) {}
    const int itemId;
    const int amount;
};

// `amount` repeats the requested change, not the resulting count: adding 5 to a count of 3 sends 5
// here and 8 in the changed event.
struct InventoryItemAddedEvent : AbstractEvent {
    InventoryItemAddedEvent(int id, int value) : itemId(id), amount(value) {}
    const int itemId;
    const int amount;
};

struct InventoryItemRemovedEvent : AbstractEvent {
    InventoryItemRemovedEvent(int id, int value) : itemId(id), amount(value) {}
    const int itemId;
    const int amount;
};

// `amount` is the new count.
struct InventoryItemChangedEvent : AbstractEvent {
    InventoryItemChangedEvent(int id, int value) : itemId(id), amount(value) {}
    const int itemId;
    const int amount;
};

// Part of the vocabulary; nothing answers it.
struct HasItemQuery : AbstractQuery {
    HasItemQuery(int id, int value) : itemId(id), amount(value) {}
    const int itemId;
    const int amount;
};

} // namespace maz
