// The level-up celebration window.
#include "engine/core/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "templates/ui/UiBuild.hpp"
#include "templates/ui/UiTemplateBuilders.hpp"
#include "ui/LevelUpPopupComponent.hpp"

namespace maz {

using namespace UiBuild;

// An outer box of 860 by 1000 holds a panel of the same size, and the ribbon, pictures, text and
// button hang on that panel. Whatever moves or scales the panel therefore carries the content
// along, while the box keeps its place.
GameObject* BuildLevelUpPopup(Scene& scene, GameObject* parent) {
    GameObject* root = PopupRoot(scene, parent, "LevelUpPopup");
    root->AddComponent<LevelUpPopupComponent>();
    // The slide rect holds the window, which pops up and bounces on its own.
    GameObject* background = Box(scene, root, "Background", {0, 0}, {860, 1000});
    GameObject* panel =
        &MakeImage(scene, background, "Panel", "popup_bg_green", {0, 0}, {860, 1000})->gameObject();
    TitleRibbon(scene, panel, 430, "Level up!");
    // Shares its centre with the hero picture; at 460 against 280 it shows 90 units beyond it on
    // each side.
    MakeImage(scene, panel, "Flare", "flare", {0, 150}, {460, 460})->raycastTarget = false;
    MakeImage(scene, panel, "Hero", "hero_portrait", {0, 150}, {280, 280});
    MakeText(scene, panel, "Text", "You are stronger now!", {0, -130}, {760, 90}, 52, Ink, true);
    MakeButton(scene, panel, "ButtonCollect", "btn_green", {0, -330}, {480, 150}, "Collect");
    return root;
}

} // namespace maz
