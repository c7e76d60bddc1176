/*
 * Shows and hides a panel through its object's own active flag, which IsVisible reads back.
 */
#include "ui/PanelComponent.hpp"

#include "engine/core/GameObject.hpp"

namespace maz {

void PanelComponent::Show() {
    gameObject().SetActive(true);
}

void PanelComponent::Hide() {
    gameObject().SetActive(false);
}

bool PanelComponent::IsVisible() const {
    return gameObject().activeSelf();
}

} // namespace maz
