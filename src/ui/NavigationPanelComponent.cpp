/*
 * Connects the settings button to the command bus and adds a drop-in animation to the panel's
 * Show. A strip without the button or the background still shows; it just lacks that part.
 */
#include "ui/NavigationPanelComponent.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/Button.hpp"
#include "framework/messaging/CommandBus.hpp"
#include "game/PopupMessages.hpp"
#include "ui/UiContext.hpp"

namespace maz {

void NavigationPanelComponent::Start() {
    if (auto* button = gameObject().FindDotted<Button>("Background.ButtonSettings")) {
        Ref<NavigationPanelComponent> self(this);
        button->onClick.AddListener([self] {
            if (self) self->OnClickSettings();
        });
    }
}

void NavigationPanelComponent::Show() {
    // The object is activated first, so the strip becomes visible even when there is no background
    // to animate.
    PanelComponent::Show();
    if (GameObject* background = gameObject().FindChild("Background"))
        Tween::MoveY(background, -200.0f, 1.5f).From().SetEase(Ease::OutBounce);
}

void NavigationPanelComponent::OnClickSettings() {
    if (UiContext* ctx = UiContext::Of(scene()); ctx && ctx->commandBus)
        ctx->commandBus->Dispatch(ShowSettingsPopupCommand());
}

} // namespace maz
