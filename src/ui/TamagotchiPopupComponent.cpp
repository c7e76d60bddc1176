/*
 * Connects the companion popup to the inventory and the companion service. Start finds the
 * widgets, wires the buttons, subscribes to two events and draws the first state. After that,
 * events refresh the real counts and the companion view, while Update moves the displayed counts
 * toward the real ones. Feeding and closing only send commands; their results come back through
 * the events or the UI manager.
 */
#include "ui/TamagotchiPopupComponent.hpp"

#include "engine/core/Scene.hpp"
#include "engine/platform/Format.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/ProgressBar.hpp"
#include "engine/ui/Text.hpp"
#include "framework/currency/CurrencyId.hpp"
#include "framework/inventory/InventoryService.hpp"
#include "framework/messaging/EventBus.hpp"
#include "framework/utilities/NumberHelper.hpp"
#include "game/GameDefinitions.hpp"
#include "game/PopupMessages.hpp"
#include "game/home/TamagotchiService.hpp"
#include "ui/SubmitButton.hpp"

#include <string>

namespace maz {

void TamagotchiPopupComponent::Start() {
    amountLemon = Find<Text>("Background.Resources.AmountLemon");
    amountApple = Find<Text>("Background.Resources.AmountApple");
    amountOrange = Find<Text>("Background.Resources.AmountOrange");
    image = Find<Image>("Background.Image");
    progressBar = Find<ProgressBar>("Background.ProgressBar");
    progressBarLabel = Find<Text>("Background.ProgressBar.Text");
    buttonFeed = Find<SubmitButton>("Background.ButtonFeed");
    buttonClose = Find<Button>("Background.ButtonClose");

    // The button callbacks hold a Ref instead of a bare this, so a click that comes after the
    // popup is gone does nothing.
    Ref<TamagotchiPopupComponent> self(this);
    WireButton(buttonFeed.Get(), ButtonFeedback::Pulsed, ButtonRole::Repeatable, [self] {
        if (self) self->Feed();
        return true;
    });
    WireButton(buttonClose.Get(), ButtonFeedback::Pulsed, ButtonRole::Final,
               [self] { return self && self->Close(); });

    // Without a context or event bus the popup still opens, but its numbers and mood then stay as
    // first drawn.
    UiContext* ctx = context();
    if (ctx && ctx->eventBus) {
        _events = &ctx->eventBus->Dispatcher();
        _subscriptions += _events->Subscribe<InventoryItemChangedEvent>(
            this, &TamagotchiPopupComponent::OnInventoryItemChanged);
        _subscriptions +=
            _events->Subscribe<TamagotchiChangedEvent>(this, &TamagotchiPopupComponent::OnTamagotchiChanged);
    }
    const TamagotchiDefinition* def =
        ctx && ctx->definitions ? ctx->definitions->tamagotchiDefinitionCollection.FindById(tamagotchiId)
                                : nullptr;
    if (Image* picture = image.Get()) {
        picture->sprite = def ? Resources::LoadSprite(def->image) : nullptr;
        picture->color.a = def ? 1.0f : 0.0f; // no companion, no picture
    }
    ReadCounts();
    // The displayed counts start equal to the real ones, so opening the popup doesn't count up
    // from zero; only later changes are animated.
    numLemonsDisplayed = numLemons;
    numApplesDisplayed = numApples;
    numnOrangesDisplayed = numOranges;
    WriteCounts();
    timeLastUpdateResources = static_cast<float>(scene().time().time);
    UpdateCompanionView();
}

void TamagotchiPopupComponent::OnDestroy() {
    // _events is set only when Start has subscribed, so a null here means there is nothing to
    // undo.
    if (!_events) return;
    _subscriptions.Clear();
    _events = nullptr;
}

// With no inventory service the previous counts stay, which are zero at first.
void TamagotchiPopupComponent::ReadCounts() {
    UiContext* ctx = context();
    if (!ctx || !ctx->inventoryService) return;
    numLemons = ctx->inventoryService->GetAmount(static_cast<int>(ResourceId::Lemon));
    numApples = ctx->inventoryService->GetAmount(static_cast<int>(ResourceId::Apple));
    numOranges = ctx->inventoryService->GetAmount(static_cast<int>(ResourceId::Orange));
}

void TamagotchiPopupComponent::WriteCounts() {
    if (Text* t = amountLemon.Get()) t->SetText(std::to_string(numLemonsDisplayed));
    if (Text* t = amountApple.Get()) t->SetText(std::to_string(numApplesDisplayed));
    if (Text* t = amountOrange.Get()) t->SetText(std::to_string(numnOrangesDisplayed));
}

// The real counts are targets that change at once. If an event moves numLemons from 5 to 8, the
// label stays at 5 until the next step that is due here.
void TamagotchiPopupComponent::Update() {
    const float now = static_cast<float>(scene().time().time);
    if (now - timeLastUpdateResources < CountSeconds) return;
    timeLastUpdateResources = now;
    numLemonsDisplayed = NumberHelper::CountIncremental(numLemonsDisplayed, numLemons);
    numApplesDisplayed = NumberHelper::CountIncremental(numApplesDisplayed, numApples);
    numnOrangesDisplayed = NumberHelper::CountIncremental(numnOrangesDisplayed, numOranges);
    WriteCounts();
}

// A missing service or companion gives an empty bar, an empty label and a feed button drawn as
// disabled.
void TamagotchiPopupComponent::UpdateCompanionView() {
    UiContext* ctx = context();
    TamagotchiService* service = ctx ? ctx->tamagotchiService : nullptr;
    const Tamagotchi* companion = service ? service->GetOrCreate(tamagotchiId) : nullptr;
    if (SubmitButton* feed = buttonFeed.Get())
        feed->SetButtonEnabled(service && service->CanFeedTamagotchi(tamagotchiId));
    // Clamped so that the bar and the percentage always show the same value between 0 and 1.
    const float mood = companion ? Clamp01(companion->mood) : 0.0f;
    if (ProgressBar* bar = progressBar.Get()) {
        bar->progress = mood;
        bar->Apply();
    }
    if (Text* label = progressBarLabel.Get())
        label->SetText(companion ? "Mood " + Format::Percent(mood) : "");
}

// The fruit counts also decide whether feeding can be paid for, so the button is refreshed
// together with them. The labels are left to Update.
void TamagotchiPopupComponent::OnInventoryItemChanged(const InventoryItemChangedEvent&) {
    ReadCounts();
    UpdateCompanionView();
}

void TamagotchiPopupComponent::OnTamagotchiChanged(const TamagotchiChangedEvent&) {
    UpdateCompanionView();
}

void TamagotchiPopupComponent::Feed() {
    SendCommand(FeedTamagotchiCommand(tamagotchiId));
}

bool TamagotchiPopupComponent::Close() {
    SendCommand(HidePopupCommand(PopupId::Tamagotchi, true));
    return true;
}

} // namespace maz
