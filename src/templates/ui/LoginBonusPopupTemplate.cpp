// The login bonus popup: collect the bonus, or double it with a video.
#include "engine/core/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "templates/ui/UiBuild.hpp"
#include "templates/ui/UiTemplateBuilders.hpp"
#include "ui/LoginBonusPopupComponent.hpp"

namespace maz {

using namespace UiBuild;

namespace {

// Two panels share one window: the first offers the bonus or a video, the second shows the doubled
// bonus. This helper adds the same reward box to both, with an amount of "0" that has to be filled
// in later. No amount is computed here.
void Reward(Scene& scene, GameObject* panel, float y) {
    GameObject* reward =
        &MakeImage(scene, panel, "PanelReward", "panel_inner", {0, y}, {520, 240})->gameObject();
    MakeImage(scene, reward, "Image", "icon_health", {-120, 0}, {150, 150});
    MakeText(scene, reward, "Amount", "0", {90, 0}, {240, 140}, 90, Ink, true, TextAnchor::MiddleLeft);
}

} // namespace

// Both panels stretch over the whole window and put ribbon and reward at the same heights, so
// these keep their place when one panel replaces the other.
GameObject* BuildLoginBonusPopup(Scene& scene, GameObject* parent) {
    GameObject* root = PopupRoot(scene, parent, "LoginBonusPopup");
    root->AddComponent<LoginBonusPopupComponent>();
    GameObject* background = PopupBackground(scene, root, {900, 1080});

    GameObject* show = Stretch(scene, background, "PanelShowVideo");
    TitleRibbon(scene, show, 470, "Daily bonus");
    MakeText(scene, show, "Text", "Here is your bonus\nfor coming back.", {0, 260}, {760, 160}, BodySize, Ink,
             true);
    Reward(scene, show, 40);
    // Reaches down to y -275, and the video button below starts at -305, leaving a gap of 30.
    MakeButton(scene, show, "ButtonCollect", "btn_green", {0, -200}, {540, 150}, "Collect");
    AddButtonIcon(scene,
                  &MakeButton(scene, show, "ButtonShowVideo", "btn_blue", {0, -380}, {540, 150}, "Double it")
                       ->gameObject(),
                  "icon_video");

    GameObject* collect = Stretch(scene, background, "PanelCollectVideo");
    TitleRibbon(scene, collect, 470, "Doubled!");
    MakeText(scene, collect, "Text", "Thanks for watching!\nYour bonus is doubled.", {0, 260}, {760, 160},
             BodySize, Ink, true);
    // A second reward box with its own "Amount" text, so writing the amount in the first panel
    // does not change this one.
    Reward(scene, collect, 40);
    MakeButton(scene, collect, "ButtonCollectVideo", "btn_orange", {0, -290}, {540, 150}, "Collect");
    return root;
}

} // namespace maz
