// The match-over popup: more turns by video or for coins, or give up.
#include "engine/core/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "templates/ui/UiBuild.hpp"
#include "templates/ui/UiTemplateBuilders.hpp"
#include "ui/MatchOverPopupComponent.hpp"

namespace maz {

using namespace UiBuild;

namespace {

// One window holds three stacked panels: the offer of more turns, the turns received, and the loss
// when no videos are left. The panels stretch over the same background, so they are meant to be
// shown one at a time. The component on the root is the one shared owner; nothing here picks the
// first panel.
constexpr Vec2 WindowSize{900, 1120};

// Each call adds its own ribbon, so the title exists three times and a new level number must be
// written to all of them.
GameObject* Panel(Scene& scene, GameObject* background, const char* name) {
    GameObject* panel = Stretch(scene, background, name);
    TitleRibbon(scene, panel, 490, "Level 1");
    return panel;
}

} // namespace

GameObject* BuildMatchOverPopup(Scene& scene, GameObject* parent) {
    GameObject* root = PopupRoot(scene, parent, "MatchOverPopup");
    root->AddComponent<MatchOverPopupComponent>();
    GameObject* background = PopupBackground(scene, root, WindowSize);

    GameObject* over = Panel(scene, background, "PanelMatchOver");
    MakeImage(scene, over, "Icon", "icon_turns", {0, 290}, {150, 150});
    MakeText(scene, over, "Text", "Out of turns!", {0, 160}, {760, 90}, 56, Ink, true);
    // The three buttons stand 180 apart at y 10, -170 and -350; being 150 tall, they keep gaps of
    // 30.
    AddButtonIcon(scene,
                  &MakeButton(scene, over, "ButtonShowVideo", "btn_blue", {0, 10}, {600, 150}, "+5 turns")
                       ->gameObject(),
                  "icon_video");
    // The price and the number of turns are plain label text here and must agree with what the
    // purchase really does.
    AddButtonIcon(scene,
                  &MakeButton(scene, over, "BuyCards", "btn_orange", {0, -170}, {600, 150}, "100 for 5 turns")
                       ->gameObject(),
                  "icon_coins");
    MakeButton(scene, over, "ButtonWorldMap", "btn_red", {0, -350}, {600, 150}, "Give up");

    GameObject* turns = Panel(scene, background, "PanelCollectTurns");
    MakeImage(scene, turns, "Icon", "icon_turns", {0, 220}, {200, 200});
    MakeText(scene, turns, "Text", "5 more turns!\nKeep going.", {0, 0}, {760, 200}, BodySize, Ink, true);
    MakeButton(scene, turns, "ButtonCollectTurns", "btn_green", {0, -300}, {520, 150}, "Continue");

    GameObject* lost = Panel(scene, background, "PanelMatchOverLost");
    MakeImage(scene, lost, "Icon", "icon_cross", {0, 220}, {180, 180});
    MakeText(scene, lost, "Text", "Out of turns!\nNo videos left.", {0, 0}, {760, 200}, BodySize, Ink, true);
    // Has the same name as the give-up button in the first panel, so a search by name has to start
    // from the right panel to find this one.
    AddButtonIcon(scene,
                  &MakeButton(scene, lost, "ButtonWorldMap", "btn_red", {0, -300}, {560, 150}, "World map")
                       ->gameObject(),
                  "icon_map");
    return root;
}

} // namespace maz
