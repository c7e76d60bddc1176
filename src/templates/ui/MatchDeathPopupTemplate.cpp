// The death popup: try the level again or give up.
#include "engine/core/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "templates/ui/UiBuild.hpp"
#include "templates/ui/UiTemplateBuilders.hpp"
#include "ui/MatchDeathPopup.hpp"

namespace maz {

using namespace UiBuild;

// The window has the same size and layout as the match-cancel popup, with its own component, icon
// and text. The right button is named "ButtonRetry" here, not "ButtonClose", so code that finds
// buttons by name cannot treat the two popups alike.
GameObject* BuildMatchDeathPopup(Scene& scene, GameObject* parent) {
    GameObject* root = PopupRoot(scene, parent, "MatchDeathPopup");
    root->AddComponent<MatchDeathPopup>();
    GameObject* background = PopupBackground(scene, root, {880, 860});
    TitleRibbon(scene, background, 360, "Level 1");
    MakeImage(scene, background, "Icon", "icon_health", {0, 170}, {160, 160});
    MakeText(scene, background, "Text", "Out of health!\nThe hero fainted.", {0, -20}, {760, 200}, BodySize,
             Ink, true);
    // Both buttons reach up to y -185 while the text box ends at -120, which leaves 65 units for
    // taller text.
    MakeButton(scene, background, "ButtonCancel", "btn_red", {-190, -260}, {340, 150}, "Give up");
    MakeButton(scene, background, "ButtonRetry", "btn_green", {190, -260}, {340, 150}, "Try again");
    return root;
}

} // namespace maz
