// The companion popup: picture, mood bar, fruit counts and the feed button.
#include "engine/core/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/ProgressBar.hpp"
#include "engine/ui/RectTransform.hpp"
#include "templates/ui/UiBuild.hpp"
#include "templates/ui/UiTemplateBuilders.hpp"
#include "ui/SubmitButton.hpp"
#include "ui/TamagotchiPopupComponent.hpp"

namespace maz {

using namespace UiBuild;

GameObject* BuildTamagotchiPopup(Scene& scene, GameObject* parent) {
    GameObject* root = PopupRoot(scene, parent, "TamagotchiPopup");
    root->AddComponent<TamagotchiPopupComponent>();
    const Vec2 size{900, 1180};
    GameObject* background = PopupBackground(scene, root, size);
    TitleRibbon(scene, background, 510, "Companion");
    // A picture that is not square is fitted into the 400 by 400 box without being distorted.
    MakeImage(scene, background, "Image", "", {0, 230}, {400, 400})->preserveAspect = true;

    GameObject* bar =
        &MakeImage(scene, background, "ProgressBar", "bar_bg", {0, -40}, {640, 70})->gameObject();
    bar->AddComponent<ProgressBar>()->progress = 0;
    GameObject* slider = CreateUIObject(scene, "ProgressBarSlider", bar);
    // The fill is stretched over the bar and then made smaller by 24 and 22, so it lies 12 inside
    // the left and right edges and 11 inside the top and bottom: 616 by 48 in a bar of 640 by 70.
    RectOf(*slider).Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {-24, -22}, {0, 0});
    Image* fill = AddImage(slider, UiSprite("bar_fill_green"));
    // This has to follow AddImage, which sets the type to Sliced for a sprite with a border and
    // would overwrite it. A filled image shows only part of its width, while its rect stays the
    // same.
    fill->type = ImageType::Filled;
    fill->fillMethod = FillMethod::Horizontal;
    // The text is added after the fill so that it is drawn over it, and it starts at the same 0 as
    // the progress above.
    MakeText(scene, bar, "Text", "Mood 0%", {0, 0}, {600, 60}, 38, Color::White(), true);

    GameObject* resources = Box(scene, background, "Resources", {0, -180}, {800, 120});
    // The two arrays go together by index, so icon and amount of a fruit must stay at the same
    // place in both.
    const char* icons[3] = {"icon_lemon_small", "icon_apple_small", "icon_orange_small"};
    const char* names[3] = {"AmountLemon", "AmountApple", "AmountOrange"};
    for (int i = 0; i < 3; ++i) {
        // The columns are centred at -260, 0 and 260, with the icon 50 to the left and the amount
        // 50 to the right. The icon's name is put before the amount's, as in "IconAmountLemon".
        const float x = -260.0f + 260.0f * static_cast<float>(i);
        MakeImage(scene, resources, std::string("Icon") + names[i], icons[i], {x - 50, 0}, {84, 84});
        MakeText(scene, resources, names[i], "0", {x + 50, 0}, {120, 80}, 50, Ink, true,
                 TextAnchor::MiddleLeft);
    }
    // The 20 is plain text here and is not read from any constant.
    MakeText(scene, background, "Cost", "Feeding costs 20 of each fruit", {0, -270}, {760, 60}, 36);

    auto* feed = MakeButtonOf<SubmitButton>(scene, background, "ButtonFeed", "btn_green", {0, -420},
                                            {480, 150}, "Feed");
    feed->imageEnabled = UiSprite("btn_green");
    feed->imageDisabled = UiSprite("btn_disabled");
    MakeButton(scene, background, "ButtonClose", "btn_close", {size.x / 2 - 50, size.y / 2 - 50}, {120, 120},
               "");
    return root;
}

} // namespace maz
