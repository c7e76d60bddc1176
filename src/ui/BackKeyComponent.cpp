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
        for (int i = 0; i < PopupCount; ++i)
            if (PopupComponent* popup = ui->GetPopup(static_cast<PopupId>(i)))
                if (Button* close = Usable(popup->gameObject().FindDotted("Background.ButtonClose")))
                    return close;
        return nullptr;
    }
    if (PanelComponent* header = ui->GetPanel<PanelComponent>(PanelId::MatchHeader))
        if (header->gameObject().activeInHierarchy())
            return Usable(header->gameObject().FindChild("ButtonCancel"));
    return nullptr;
}

void BackKeyComponent::Update() {
    if (!Input::GetKeyDown(Input::kBackKey)) return;
    const UIManager* ui = gameObject().GetComponent<UIManager>();
    if (Button* b = Target())
        b->OnPointerClick(0);
    else if (ui && !ui->IsAnyPopupVisible())
        SystemBack(); // no way back in the game: the phone's own back (to the background)
}

} // namespace maz
