#pragma once
// The companion popup: the companion's picture and mood bar, the player's fruit counts (counting
// toward the inventory, one step per 0.1 s) and a feed button that is enabled while the feeding
// can be paid. Feed and close are pulsed. It appears without the slide-in.
#include "engine/core/Handle.hpp"
#include "framework/inventory/InventoryMessages.hpp"
#include "framework/messaging/Subscription.hpp"
#include "game/home/TamagotchiMessages.hpp"
#include "ui/PopupComponent.hpp"

namespace maz {

class Button;
class EventDispatcher;
class Image;
class ProgressBar;
class SubmitButton;
class Text;

class TamagotchiPopupComponent : public PopupComponent {
    MAZ_COMPONENT(TamagotchiPopupComponent, PopupComponent)
public:
    static constexpr float CountSeconds = 0.1f;

    int tamagotchiId = 0; // set by the UI manager before the first frame
    int numLemons = 0, numApples = 0, numOranges = 0;
    int numLemonsDisplayed = 0, numApplesDisplayed = 0, numnOrangesDisplayed = 0;
    float timeLastUpdateResources = 0;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Feed();
    bool Close();
    void OnInventoryItemChanged(const InventoryItemChangedEvent& e);
    void OnTamagotchiChanged(const TamagotchiChangedEvent& e);

private:
    void ReadCounts();
    void WriteCounts();
    void UpdateCompanionView();

    Ref<Text> amountLemon, amountApple, amountOrange;
    Ref<Image> image;
    Ref<ProgressBar> progressBar;
    Ref<Text> progressBarLabel;
    Ref<SubmitButton> buttonFeed;
    Ref<Button> buttonClose;
    EventDispatcher* _events = nullptr;

private:
    Subscriptions _subscriptions;
};

} // namespace maz
