// The match-cancel popup: give up the level or play on.
#include "engine/core/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "templates/ui/UiBuild.hpp"
#include "templates/ui/UiTemplateBuilders.hpp"
#include "ui/MatchCancelPopup.hpp"

namespace maz {

using namespace UiBuild;

// A fixed window with a ribbon, an icon, a warning and two buttons is built under the popup root
// that carries the component. The ribbon's "Level 1" is only a starting text.
GameObject* BuildMatchCancelPopup(Scene& scene, GameObject* parent) {
    GameObject* root = PopupRoot(scene, parent, "MatchCancelPopup");
    root->AddComponent<MatchCancelPopup>();
    GameObject* background = PopupBackground(scene, root, {880, 860});
    TitleRibbon(scene, background, 360, "Level 1");
    MakeImage(scene, background, "Icon", "icon_map", {0, 170}, {160, 160});
    MakeText(scene, background, "Text", "Leave this level?\nThe life you spent is lost.", {0, -20},
             {760, 200}, BodySize, Ink, true);
    // At 340 wide and centred on -190 and 190, the buttons span -360 to -20 and 20 to 360: a gap
    // of 40, and 80 to the window's sides.
    MakeButton(scene, background, "ButtonCancel", "btn_red", {-190, -260}, {340, 150}, "Give up");
    MakeButton(scene, background, "ButtonClose", "btn_green", {190, -260}, {340, 150}, "Play on");
    return root;
}

} // namespace maz
