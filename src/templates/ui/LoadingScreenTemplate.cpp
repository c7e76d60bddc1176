// The loading screen: logo, bar and percentage.
#include "engine/core/Scene.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/ProgressBar.hpp"
#include "engine/ui/RectTransform.hpp"
#include "templates/ui/UiBuild.hpp"
#include "templates/ui/UiTemplateBuilders.hpp"
#include "ui/LoadingScreen.hpp"

namespace maz {

using namespace UiBuild;

// A full backdrop, a logo and a progress bar with two texts are built under a panel root, and the
// screen component is added last, once its children exist. The bar starts at 0 and its text at
// "0%", so both agree before the first update.
GameObject* BuildLoadingScreen(Scene& scene, GameObject* parent) {
    GameObject* root = PanelRoot(scene, parent, "LoadingScreen", 300);
    AddImage(Stretch(scene, root, "Backdrop"), nullptr, Color::Hex(0x9fd6f0));
    MakeImage(scene, root, "Logo", "logo", {0, 260}, {760, 356})->preserveAspect = true;

    GameObject* bar =
        &MakeImage(scene, root, "ProgressBar", "loading_bar_bg", {0, -300}, {720, 76})->gameObject();
    bar->AddComponent<ProgressBar>()->progress = 0;
    GameObject* slider = CreateUIObject(scene, "ProgressBarSlider", bar);
    // Stretched to the trough and shrunk by 28 in both directions: 720 by 76 becomes 692 by 48, a
    // margin of 14 all round.
    RectOf(*slider).Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {-28, -28}, {0, 0});
    Image* fill = AddImage(slider, UiSprite("loading_bar_fill"));
    fill->type = ImageType::Filled;
    fill->fillMethod = FillMethod::Horizontal;
    MakeText(scene, bar, "Text", "0%", {0, -90}, {300, 80}, 56, Ink, true);
    MakeText(scene, root, "Caption", "Loading...", {0, -200}, {600, 80}, 48, Ink, true);
    root->AddComponent<LoadingScreen>();
    return root;
}

} // namespace maz
