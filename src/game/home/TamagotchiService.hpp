#pragma once
// The companions' moods: each falls by 1 per elapsed second and rises when the companion is fed
// with fruit (the same fixed costs for every companion).
#include "framework/inventory/ItemQuantity.hpp"
#include "framework/messaging/CommandBus.hpp"
#include "framework/messaging/EventBus.hpp"
#include "framework/messaging/Subscription.hpp"
#include "game/home/Tamagotchi.hpp"
#include "game/home/TamagotchiDefinition.hpp"

namespace maz {

class CurrencyService;
class InventoryService;

class TamagotchiService {
public:
    static constexpr int FeedCostEach = 20;

    TamagotchiService(CommandBus& commandBus, EventBus& eventBus, CurrencyService& currencyService,
                      InventoryService& inventoryService,
                      const TamagotchiDefinitionCollection& tamagotchiDefinitionCollection,
                      TamagotchiCollection& tamagotchiCollection);
    TamagotchiService(const TamagotchiService&) = delete;
    TamagotchiService& operator=(const TamagotchiService&) = delete;

    // The companion of a defined id, created (mood 0) on first use; nullptr otherwise.
    Tamagotchi* GetOrCreate(int tamagotchiId);
    // 20 apples, 20 lemons, 20 oranges, in this order.
    ItemQuantityCollection GetFeedCosts(int tamagotchiId) const;
    bool CanFeedTamagotchi(int tamagotchiId) const;
    void FeedTamagotchi(int tamagotchiId);
    // Every frame.
    void Update();

    void FeedTamagotchiCommandHandler(const AbstractCommand& cmd);

private:
    CommandBus& _commandBus;
    EventBus& _eventBus;
    [[maybe_unused]] CurrencyService& _currencyService;
    InventoryService& _inventoryService;
    const TamagotchiDefinitionCollection& _tamagotchiDefinitionCollection;
    TamagotchiCollection& _tamagotchiCollection;

private:
    Subscriptions _subscriptions;
};

} // namespace maz
