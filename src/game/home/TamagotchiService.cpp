/*
 * Raises companions' moods when they are fed and lowers them as time passes. A
 * FeedTamagotchiCommand from the bus ends in FeedTamagotchi, which pays the fruit from the
 * inventory and adds the definition's feed effect. Update works only on companions already in the
 * collection, where GetOrCreate puts them on first use. Both paths announce a new mood with a
 * TamagotchiChangedEvent.
 */
#include "game/home/TamagotchiService.hpp"

#include <vector>

#include "framework/currency/CurrencyId.hpp"
#include "framework/inventory/InventoryService.hpp"
#include "framework/utilities/TimeHelper.hpp"
#include "game/home/TamagotchiMessages.hpp"

namespace maz {

TamagotchiService::TamagotchiService(CommandBus& commandBus, EventBus& eventBus,
                                     CurrencyService& currencyService, InventoryService& inventoryService,
                                     const TamagotchiDefinitionCollection& tamagotchiDefinitionCollection,
                                     TamagotchiCollection& tamagotchiCollection)
    : _commandBus(commandBus), _eventBus(eventBus), _currencyService(currencyService),
      _inventoryService(inventoryService), _tamagotchiDefinitionCollection(tamagotchiDefinitionCollection),
      _tamagotchiCollection(tamagotchiCollection) {
    _subscriptions += _commandBus.Dispatcher().Subscribe<FeedTamagotchiCommand>(
        this, &TamagotchiService::FeedTamagotchiCommandHandler);
}

Tamagotchi* TamagotchiService::GetOrCreate(int tamagotchiId) {
    if (!_tamagotchiDefinitionCollection.FindById(tamagotchiId)) return nullptr;
    if (Tamagotchi* t = _tamagotchiCollection.FindById(tamagotchiId)) return t;
    _tamagotchiCollection.Add(Tamagotchi(tamagotchiId));
    return _tamagotchiCollection.FindById(tamagotchiId);
}

ItemQuantityCollection TamagotchiService::GetFeedCosts(int) const {
    ItemQuantityCollection costs;
    costs.Add(ItemQuantity(static_cast<int>(ResourceId::Apple), FeedCostEach));
    costs.Add(ItemQuantity(static_cast<int>(ResourceId::Lemon), FeedCostEach));
    costs.Add(ItemQuantity(static_cast<int>(ResourceId::Orange), FeedCostEach));
    return costs;
}

bool TamagotchiService::CanFeedTamagotchi(int tamagotchiId) const {
    // Each cost is tested on its own, which is enough because GetFeedCosts lists each fruit once.
    for (const auto& cost : GetFeedCosts(tamagotchiId))
        if (!_inventoryService.HasAmount(cost)) return false;
    return true;
}

void TamagotchiService::FeedTamagotchi(int tamagotchiId) {
    const TamagotchiDefinition* definition = _tamagotchiDefinitionCollection.FindById(tamagotchiId);
    // Everything is checked before the first removal, so a player short of one fruit loses none of
    // the others.
    if (!definition || !GetOrCreate(tamagotchiId) || !CanFeedTamagotchi(tamagotchiId)) return;
    for (const auto& cost : GetFeedCosts(tamagotchiId))
        _inventoryService.RemoveItem(cost);
    // Looked up again: the inventory's listeners may have created companions meanwhile.
    if (Tamagotchi* t = _tamagotchiCollection.FindById(tamagotchiId)) {
        t->mood += definition->feedEffect;
        t->timeLastFeed = TimeHelper::UtcTime();
    }
    _eventBus.Dispatch(TamagotchiChangedEvent(tamagotchiId));
}

void TamagotchiService::Update() {
    const int now = TimeHelper::UtcTime();
    // Ids are copied first because listeners run inside the loop below and may add companions,
    // which could upset a running iteration.
    std::vector<int> ids;
    for (const auto& t : _tamagotchiCollection)
        ids.push_back(t.tamagotchiId);
    for (int id : ids) {
        Tamagotchi* t = _tamagotchiCollection.FindById(id);
        // With the last update at second 100, 101 < 101 fails and 101 < 102 passes, so a point is
        // lost at most every two seconds. A longer gap still costs one point, and a new companion,
        // whose time is 0, loses one on its first pass.
        if (!t || !(t->timeLastUpdate + 1 < now)) continue;
        t->mood -= 1.0f;
        t->timeLastUpdate = now;
        _eventBus.Dispatch(TamagotchiChangedEvent(id));
    }
}

void TamagotchiService::FeedTamagotchiCommandHandler(const AbstractCommand& cmd) {
    // The cast is unchecked and relies on the constructor subscribing this handler to
    // FeedTamagotchiCommand alone.
    FeedTamagotchi(static_cast<const FeedTamagotchiCommand&>(cmd).tamagotchiId);
}

} // namespace maz
