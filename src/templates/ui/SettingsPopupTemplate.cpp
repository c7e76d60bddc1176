// The settings popup: music, sound effects and the three data-protection switches.
#include "engine/core/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "templates/ui/UiBuild.hpp"
#include "templates/ui/UiTemplateBuilders.hpp"
#include "ui/CheckButton.hpp"
#include "ui/SettingsPopupComponent.hpp"

namespace maz {

using namespace UiBuild;

namespace {

// Builds one switch row. The children have the same names in each row, so a switch is reached
// through the name of its row. The texts span x -370 to 190 and the check box 235 to 365, inside a
// row that ends at 400.
void Row(Scene& scene, GameObject* background, const char* name, const char* label, const char* hint,
         float y) {
    GameObject* row = &MakeImage(scene, background, name, "panel_white", {0, y}, {800, 180})->gameObject();
    MakeText(scene, row, "Text", label, {-90, 22}, {560, 70}, 48, Ink, true, TextAnchor::MiddleLeft);
    MakeText(scene, row, "Hint", hint, {-90, -38}, {560, 56}, 34, Ink, false, TextAnchor::MiddleLeft);
    // The first sprite matches a new CheckButton's state, which is enabled and checked, so the
    // picture is right before the first redraw. The four sprites below are what Redraw chooses
    // from.
    auto* check = MakeButtonOf<CheckButton>(scene, row, "CheckButton", "check_on", {300, 0}, {130, 130}, "");
    check->imageChecked = UiSprite("check_on");
    check->imageUnchecked = UiSprite("check_off");
    check->imageCheckedDisabled = UiSprite("check_on_disabled");
    check->imageUncheckedDisabled = UiSprite("check_off_disabled");
}

} // namespace

GameObject* BuildSettingsPopup(Scene& scene, GameObject* parent) {
    GameObject* root = PopupRoot(scene, parent, "SettingsPopup");
    root->AddComponent<SettingsPopupComponent>();
    const Vec2 size{900, 1370};
    GameObject* background = PopupBackground(scene, root, size, "popup_bg_blue");
    TitleRibbon(scene, background, 605, "Settings");
    // The rows are 180 high and 210 apart, which leaves gaps of 30: this one ends at 295 and the
    // next starts at 265. A further row would be centred at -665 and cross the window's bottom
    // edge at -685, so it needs a taller window.
    Row(scene, background, "PanelMusic", "Music", "Play the music", 385);
    Row(scene, background, "PanelSoundEffects", "Sound effects", "Play the sounds", 175);
    Row(scene, background, "PanelCloudServices", "Cloud services", "Keep progress online", -35);
    Row(scene, background, "PanelAnalytics", "Analytics", "Help us improve (next start)", -245);
    Row(scene, background, "PanelSocialSDK", "Social features", "Share level results", -455);
    // The position follows from the size, so the cross keeps to the corner when the window
    // changes; the ribbon and the rows do not.
    MakeButton(scene, background, "ButtonClose", "btn_close", {size.x / 2 - 50, size.y / 2 - 50}, {120, 120},
               "");
    return root;
}

} // namespace maz
