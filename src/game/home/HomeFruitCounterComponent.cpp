/*
 * Shows how many of one item the player holds. Start finds the label, subscribes to the
 * inventory's change events and shows the current amount once; from then on OnInventoryItemChanged
 * keeps the label up to date.
 */
#include "game/home/HomeFruitCounterComponent.hpp"

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "framework/inventory/InventoryMessages.hpp"
#include "framework/inventory/InventoryService.hpp"
#include "framework/messaging/EventBus.hpp"
#include "game/GameManager.hpp"

namespace maz {

Vec3 HomeFruitCounterComponent::IconScreenPosition() const {
    GameObject* icon = gameObject().FindChild("Icon");
    const RectTransform* rect = icon ? icon->GetComponent<RectTransform>() : nullptr;
    // Without an "Icon" child that has a RectTransform, the counter's own position serves as the
    // target.
    if (!rect) return transform().position();
    const Vec2 centre = rect->screenRect().Center();
    return {centre.x, centre.y, 0};
}

void HomeFruitCounterComponent::Start() {
    _amount = gameObject().FindDotted<Text>("Amount");
    _gameManager = GameManager::Find();
    GameManager* gameManager = _gameManager.Get();
    if (!gameManager || !gameManager->HasServices()) {
        // Without services there is nothing to subscribe to, so the label stays at 0.
        Show(0);
        return;
    }
    _eventDispatcher = &gameManager->eventDispatcher();
    _subscriptions += _eventDispatcher->Subscribe<InventoryItemChangedEvent>(
        this, &HomeFruitCounterComponent::OnInventoryItemChanged);
    Show(gameManager->inventoryService().GetAmount(itemId));
}

void HomeFruitCounterComponent::OnDestroy() {
    // The dispatcher was obtained from the game manager, so the explicit clearing happens only
    // while that handle still resolves.
    if (_eventDispatcher && _gameManager) _subscriptions.Clear();
    _eventDispatcher = nullptr;
}

void HomeFruitCounterComponent::OnInventoryItemChanged(const AbstractEvent& e) {
    const auto* changed = dynamic_cast<const InventoryItemChangedEvent*>(&e);
    // Events for other items arrive here too and are ignored.
    if (changed && changed->itemId == itemId) Show(changed->amount);
}

void HomeFruitCounterComponent::Show(int amount) {
    if (Text* text = _amount.Get()) text->SetText(std::to_string(amount));
}

} // namespace maz
