/*
 * Shows the title and the coin count, as text and as a bar. Start registers the panel with the
 * EventListener and draws it without counting a coin.
 */
#include "maze/sandbox/SandboxHeaderComponent.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "framework/utilities/Tags.hpp"
#include "maze/EventListener.hpp"

namespace maz {

void SandboxHeaderComponent::Start() {
    if (GameObject* hub = scene().FindWithTag(Tags::EventListener))
        if (auto* el = hub->GetComponent<EventListener>()) el->RegisterMatchHeaderPanel(this);
    UpdatePanel(false);
}

void SandboxHeaderComponent::SetTitle(const std::string& text) {
    if (Text* t = title.Get()) t->SetText(text);
}

// Counts the coins present in the scene now, so the level must already be built. The label changes
// only at the next UpdatePanel.
void SandboxHeaderComponent::ResetCoinCounter() {
    currentCoins = 0;
    maxCoinNumber = static_cast<int>(scene().FindAllWithTag(Tags::Coin).size());
}

void SandboxHeaderComponent::UpdatePanel(bool coinCollected) {
    if (coinCollected) ++currentCoins;
    if (Text* t = coinsText.Get())
        t->SetText(std::to_string(currentCoins) + " / " + std::to_string(maxCoinNumber));
    if (RectTransform* bar = coinBar.Get()) {
        // 3 of 12 coins scale the bar to 0.25; a level without coins gives 0 rather than a
        // division by zero.
        float f =
            maxCoinNumber > 0 ? static_cast<float>(currentCoins) / static_cast<float>(maxCoinNumber) : 0.0f;
        bar->transform().SetLocalScale({f, 1, 1});
    }
    // A quick swell and return, only for a real pickup, not for a plain redraw.
    if (coinCollected)
        if (Text* t = coinsText.Get())
            Tween::Scale(&t->gameObject(), 1.25f, 0.12f).SetLoops(2, LoopType::Yoyo);
}

} // namespace maz
