// The play-level popup: play (one life), or without lives a video for five lives.
#include "engine/core/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "templates/ui/UiBuild.hpp"
#include "templates/ui/UiTemplateBuilders.hpp"
#include "ui/PlayLevelPopupComponent.hpp"

namespace maz {

using namespace UiBuild;

namespace {

constexpr Vec2 WindowSize{900, 1040};

// The panel is a bare rect without an image, so the window's background shows through it. Each of
// the three panels carries its own title text.
GameObject* Panel(Scene& scene, GameObject* background, const char* name) {
    GameObject* panel = Stretch(scene, background, name);
    TitleRibbon(scene, panel, 450, "Level 1");
    return panel;
}

} // namespace

GameObject* BuildPlayLevelPopup(Scene& scene, GameObject* parent) {
    GameObject* root = PopupRoot(scene, parent, "PlayLevelPopup");
    root->AddComponent<PlayLevelPopupComponent>()->goalTemplate = "PlayLevelGoal";
    GameObject* background = PopupBackground(scene, root, WindowSize);

    // The three panels lie over each other at full window size and are all left active here;
    // choosing the one to show is not the builder's work.
    GameObject* play = Panel(scene, background, "PanelPlay");
    // MakeImage returns the component, so its object is fetched to serve as the parent. Positions
    // inside it count from the centre of this inner panel, which lies 90 above the window's.
    GameObject* goals =
        &MakeImage(scene, play, "PanelGoals", "panel_inner", {0, 90}, {740, 420})->gameObject();
    MakeImage(scene, goals, "Hero", "hero_portrait", {-220, 40}, {220, 220});
    MakeText(scene, goals, "Goal", "Find the way\nto the exit!", {110, 60}, {400, 200}, BodySize, Ink, true);
    MakeText(scene, goals, "Hint", "Collect coins on the way", {0, -140}, {660, 70}, 38);
    // The cost line is three pieces set close together: the right-aligned word ends at x -10, the
    // icon spans -6 to 66 and the left-aligned number starts at 70. Moving one piece means moving
    // the others.
    MakeText(scene, play, "Cost", "Costs", {-110, -210}, {200, 70}, 44, Ink, false, TextAnchor::MiddleRight);
    MakeImage(scene, play, "CostIcon", "icon_health_small", {30, -210}, {72, 72});
    MakeText(scene, play, "CostAmount", "1", {110, -210}, {80, 70}, 48, Ink, true, TextAnchor::MiddleLeft);
    MakeButton(scene, play, "ButtonPlay", "btn_green", {0, -370}, {440, 150}, "Play");

    GameObject* video = Panel(scene, background, "PanelShowVideo");
    MakeImage(scene, video, "Icon", "icon_health", {0, 170}, {200, 200});
    MakeText(scene, video, "Text", "No lives left!\nWatch a video to get 5 lives.", {0, -60}, {760, 200},
             BodySize, Ink, true);
    AddButtonIcon(scene,
                  &MakeButton(scene, video, "ButtonShowVideo", "btn_blue", {0, -330}, {480, 150}, "Watch")
                       ->gameObject(),
                  "icon_video");

    GameObject* collect = Panel(scene, background, "PanelCollectVideo");
    MakeImage(scene, collect, "Icon", "icon_health", {0, 170}, {200, 200});
    MakeText(scene, collect, "Text", "+5 lives!\nReady for the maze?", {0, -60}, {760, 200}, BodySize, Ink,
             true);
    MakeButton(scene, collect, "ButtonCollectVideo", "btn_green", {0, -330}, {440, 150}, "Play");

    // The cross belongs to the window, so it serves all three panels and the back key finds it as
    // "Background.ButtonClose". Its centre is {400, 470} and half its size is 60, so it sticks out
    // 10 past the corner. Being the last child, it lies above the panels.
    MakeButton(scene, background, "ButtonClose", "btn_close", {WindowSize.x / 2 - 50, WindowSize.y / 2 - 50},
               {120, 120}, "");
    return root;
}

} // namespace maz
