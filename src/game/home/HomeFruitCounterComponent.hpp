#pragma once
// A fruit counter of the home screen: the icon of one item ("Icon") and how many the player holds
// ("Amount"), kept up to date from the inventory's change events. Harvested fruit fly to its icon.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"
#include "framework/messaging/Subscription.hpp"

namespace maz {

class AbstractEvent;
class EventDispatcher;
class GameManager;
class Text;

class HomeFruitCounterComponent : public Component {
    MAZ_COMPONENT(HomeFruitCounterComponent, Component)
public:
    int itemId = 0;

    // The screen position of the icon's centre (pixels).
    Vec3 IconScreenPosition() const;

    void Start() override;
    void OnDestroy() override;
    void OnInventoryItemChanged(const AbstractEvent& e);

private:
    void Show(int amount);

    Ref<GameManager> _gameManager;
    Ref<Text> _amount;
    EventDispatcher* _eventDispatcher = nullptr;

private:
    Subscriptions _subscriptions;
};

} // namespace maz
