#include "ui/BackKeyComponent.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/SystemBack.hpp"
#include "engine/ui/Button.hpp"
#include "game/PanelId.hpp"
#include "ui/UIManager.hpp"

namespace maz {

namespace {
Button* Usable(GameObject* g) {
    if (!g || !g->activeInHierarchy()) return nullptr;
    Button* b = g->GetComponent<Button>();
    return b && b->enabled() && b->interactable() ? b : nullptr;
}
} // namespace

Button* BackKeyComponent::Target() const {
    const UIManager* ui = gameObject().GetComponent<UIManager>();
    if (!ui) return nullptr;
    if (ui->IsAnyPopupVisible()) {
        // Only the popup on top answers: a popup that must be answered keeps the key from closing
        // the one under it.
        PopupComponent* top = ui->TopPopup();
        return top ? Usable(top->gameObject().FindDotted("Background.ButtonClose")) : nullptr;
    }
    if (PanelComponent* header = ui->GetPanel<PanelComponent>(PanelId::MatchHeader))
        if (header->gameObject().activeInHierarchy())
            return Usable(header->gameObject().FindChild("ButtonCancel"));
    return nullptr;
}

void BackKeyComponent::Update() {
    // Escape is the desktop's back key; with no way back in the game it does nothing.
    const bool back = Input::GetKeyDown(Input::kBackKey);
    if (!back && !Input::GetKeyDown("escape")) return;
    const UIManager* ui = gameObject().GetComponent<UIManager>();
    if (Button* b = Target())
        b->OnPointerClick(0);
    else if (back && ui && !ui->IsAnyPopupVisible())
        SystemBack(); // no way back in the game: the phone's own back (to the background)
}

} // namespace maz
