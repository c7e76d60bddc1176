/*
 * Keeps two numbers, the balance read from the currency service and the one on screen, and moves
 * the second toward the first in steps. Start and each currency event refresh the balance; Update
 * advances the shown number unless a hold or the step interval stops it. The event subscription
 * lasts from Start to OnDestroy.
 */
#include "ui/CounterPanelComponent.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "framework/currency/CurrencyService.hpp"
#include "framework/messaging/EventBus.hpp"
#include "framework/utilities/NumberHelper.hpp"
#include "ui/UiContext.hpp"

#include <algorithm>
#include <string>

namespace maz {

void CounterPanelComponent::Start() {
    UiContext* ctx = UiContext::Of(scene());
    if (ctx && ctx->eventBus) {
        _events = &ctx->eventBus->Dispatcher();
        _subscriptions +=
            _events->Subscribe<CurrencyChangedEvent>(this, &CounterPanelComponent::OnCurrencyChanged);
    }
    _image = gameObject().FindDotted<Image>("Background.Image");
    _text = gameObject().FindDotted<Text>("Background.Text");
    if (GameObject* background = gameObject().FindChild("Background"))
        if (auto* rect = background->GetComponent<RectTransform>())
            Tween::AnchorPosY(rect, DropFromY, DropSeconds).From().SetEase(Ease::OutBounce);
    timeLastUpdated = static_cast<float>(scene().time().time);
    value = valueDisplayed = 0;
    UpdateValue();
    // The forced call writes the text at once, even when the balance is 0, so the template's own
    // text does not stay on screen.
    UpdateValueDisplayed(true);
}

void CounterPanelComponent::Update() {
    UpdateValueDisplayed(false);
}

void CounterPanelComponent::OnDestroy() {
    _subscriptions.Clear();
    _events = nullptr;
}

void CounterPanelComponent::UpdateValue() {
    UiContext* ctx = UiContext::Of(scene());
    if (ctx && ctx->currencyService) value = ctx->currencyService->GetAmount(CurrencyIdOfPanel());
}

void CounterPanelComponent::OnCurrencyChanged(const CurrencyChangedEvent&) {
    UpdateValue();
}

void CounterPanelComponent::UpdateValueDisplayed(bool forceUpdate) {
    const float now = static_cast<float>(scene().time().time);
    if (!forceUpdate && now < _holdUntil) return;
    // With frames 0.02 s apart, the step comes on the third frame, at 0.06 s. A forced call skips
    // both this wait and the hold.
    if (!forceUpdate && now - timeLastUpdated <= StepSeconds) return;
    if (forceUpdate || valueDisplayed != value) {
        valueDisplayed = NumberHelper::CountIncremental(valueDisplayed, value);
        if (Text* text = _text.Get()) text->SetText(std::to_string(valueDisplayed));
    }
    timeLastUpdated = now;
}

void CounterPanelComponent::HoldDisplayFor(float seconds) {
    // The later end wins: with a hold until 12 s, asking for 1 s at time 10 leaves it at 12.
    _holdUntil = std::max(_holdUntil, static_cast<float>(scene().time().time) + seconds);
}

Vec3 CounterPanelComponent::GetIconPosition() const {
    if (Image* image = _image.Get()) return image->transform().position();
    return transform().position();
}

} // namespace maz
