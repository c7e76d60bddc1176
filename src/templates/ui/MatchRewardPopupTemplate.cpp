// The match-reward popup: the stars, collect, or a video for the doubled reward.
#include "engine/core/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "templates/ui/UiBuild.hpp"
#include "templates/ui/UiTemplateBuilders.hpp"
#include "ui/CurrencyButton.hpp"
#include "ui/MatchRewardPopupComponent.hpp"
#include "ui/StarsComponent.hpp"

namespace maz {

using namespace UiBuild;

namespace {

// Positions count from the window's centre, so half the height, 580, is the top edge. The ribbon
// at y 510 is 164 high and reaches 592, 12 above that edge; the lowest button ends at -515, 65
// above the bottom. After a change of height the y values below must be moved by hand.
constexpr Vec2 WindowSize{900, 1160};

// The component gets both sets of sprites, but the three star images are built grey, so a star
// turns gold only when its sprite is changed later.
void Stars(Scene& scene, GameObject* background) {
    GameObject* panel = Box(scene, background, "PanelStars", {0, 250}, {760, 300});
    auto* stars = panel->AddComponent<StarsComponent>();
    stars->star1Grey = stars->star2Grey = stars->star3Grey = UiSprite("star_grey");
    stars->star1Gold = stars->star2Gold = stars->star3Gold = UiSprite("star_gold");
    const Vec2 at[3] = {{-240, -20}, {0, 30}, {240, -20}};
    const float size[3] = {170, 220, 170};
    for (int i = 0; i < 3; ++i) {
        // A flare is 1.5 times its star: 170 gives 255 and 220 gives 330. The flares need their
        // own loop before the stars, because the middle flare reaches x -165 and would otherwise
        // be drawn over the edge of star 1, which ends at -155.
        Image* flare = MakeImage(scene, panel, "Flare" + std::to_string(i + 1), "flare", at[i],
                                 {size[i] * 1.5f, size[i] * 1.5f});
        flare->raycastTarget = false;
        flare->color.a = 0.8f;
    }
    for (int i = 0; i < 3; ++i)
        MakeImage(scene, panel, "Star" + std::to_string(i + 1), "star_grey", at[i], {size[i], size[i]})
            ->raycastTarget = false;
}

// Each panel has its own ribbon, so a new title must be set in both panels.
GameObject* Panel(Scene& scene, GameObject* background, const char* name) {
    GameObject* panel = Stretch(scene, background, name);
    TitleRibbon(scene, panel, 510, "Level 1");
    return panel;
}

// The row of reward labels ("Rewards.Reward1".."RewardN"): an icon ("Image") and the amount
// ("Amount"). The popup fills them from the running match and hides the unused ones.
void Rewards(Scene& scene, GameObject* panel, float y) {
    GameObject* row = Box(scene, panel, "Rewards", {0, y}, {760, 100});
    for (int i = 0; i < MatchRewardPopupComponent::MaxRewardLabels; ++i) {
        // The names count from 1, so i = 0 makes "Reward1". All labels are built at the row's
        // centre, on top of each other; their count and width come from the component, which keeps
        // both sides in step.
        GameObject* label = Box(scene, row, "Reward" + std::to_string(i + 1), {0, 0},
                                {MatchRewardPopupComponent::RewardLabelWidth, 100});
        label->AddComponent<CurrencyButton>();
        MakeImage(scene, label, "Image", "icon_coins", {-70, 0}, {90, 90})->raycastTarget = false;
        MakeText(scene, label, "Amount", "+0", {55, 0}, {150, 80}, 52, Ink, true, TextAnchor::MiddleLeft);
    }
}

} // namespace

GameObject* BuildMatchRewardPopup(Scene& scene, GameObject* parent) {
    GameObject* root = PopupRoot(scene, parent, "MatchRewardPopup");
    root->AddComponent<MatchRewardPopupComponent>();
    GameObject* background = PopupBackground(scene, root, WindowSize, "popup_bg_green");
    // The stars hang on the window and not on a panel, so they stay in view whichever panel shows.
    Stars(scene, background);

    GameObject* reward = Panel(scene, background, "PanelReward");
    MakeText(scene, reward, "Text", "Level complete!", {0, 50}, {760, 90}, 60, Ink, true);
    Rewards(scene, reward, -50);
    MakeText(scene, reward, "Hint", "Watch a video to double your reward.", {0, -145}, {760, 70}, 38);
    MakeButton(scene, reward, "ButtonCollect", "btn_green", {0, -275}, {560, 150}, "Collect");
    AddButtonIcon(
        scene,
        &MakeButton(scene, reward, "ButtonShowVideo", "btn_blue", {0, -440}, {560, 150}, "Double it")
             ->gameObject(),
        "icon_video");

    // This panel covers the same area as "PanelReward" and the builder hides neither. Both hold
    // children named "Text", "Rewards" and "Hint", so a lookup has to go through the panel's name.
    GameObject* doubled = Panel(scene, background, "PanelRewardDouble");
    MakeText(scene, doubled, "Text", "Reward doubled!", {0, 50}, {760, 90}, 60, Ink, true);
    Rewards(scene, doubled, -50);
    MakeText(scene, doubled, "Hint", "Thanks for watching.", {0, -145}, {760, 70}, 38);
    MakeButton(scene, doubled, "ButtonCollectDouble", "btn_orange", {0, -320}, {560, 150}, "Collect x2");
    return root;
}

} // namespace maz
