// The goal-based match header (an alternative to the maze header for the MatchHeader slot): goal
// slots, video stars, turns, the goals' progress and the coins collected; and its slot and star.
#include "engine/core/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/ProgressBar.hpp"
#include "engine/ui/RectTransform.hpp"
#include "framework/utilities/Tags.hpp"
#include "templates/ui/UiBuild.hpp"
#include "templates/ui/UiTemplateBuilders.hpp"
#include "ui/MatchHeaderGoalSlotComponent.hpp"
#include "ui/MatchHeaderPanelComponent.hpp"
#include "ui/MatchHeaderVideoStarComponent.hpp"

namespace maz {

using namespace UiBuild;

// The header's fixed parts are built here, while the goal slots and video stars have builders of
// their own. "PanelGoals" and "PanelStars" stay empty at this point and are sized to take those
// pieces. Counts and progress start at zero and are placeholders for the component to replace.
GameObject* BuildMatchHeaderGoalPanel(Scene& scene, GameObject* parent) {
    GameObject* root = PanelRoot(scene, parent, "MatchHeaderGoalPanel");
    root->SetTag(Tags::MatchHeaderPanel);
    root->AddComponent<MatchHeaderPanelComponent>();
    GameObject* background = CreateUIObject(scene, "Background", root);
    // Anchored along the top edge with the pivot there too, so the 300 units of height extend
    // downwards at any screen width.
    RectOf(*background).Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 300}, {0, 0});
    AddImage(background, UiSprite("header_bg"));

    MakeButton(scene, background, "ButtonCancel", "btn_close", {-445, 40}, {120, 120}, "");
    MakeImage(scene, background, "TurnsIcon", "icon_turns", {-320, 40}, {84, 84});
    MakeText(scene, background, "TextTurns", "0", {-230, 40}, {100, 80}, 56, Color::White(), true,
             TextAnchor::MiddleLeft);
    // At 420 by 150 it has room for three goal slots of 140 side by side.
    Box(scene, background, "PanelGoals", {20, 40}, {420, 150});
    // Three stars of 84 take 252 of the 320 units, which leaves space between them.
    Box(scene, background, "PanelStars", {-80, -85}, {320, 90});

    GameObject* bar =
        &MakeImage(scene, background, "ProgressBar", "bar_bg", {230, -85}, {300, 48})->gameObject();
    bar->AddComponent<ProgressBar>()->progress = 0;
    GameObject* slider = CreateUIObject(scene, "ProgressBarSlider", bar);
    // The fill is the trough less 16 and 14, so 284 by 34 inside 300 by 48.
    RectOf(*slider).Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {-16, -14}, {0, 0});
    Image* fill = AddImage(slider, UiSprite("bar_fill_green"));
    fill->type = ImageType::Filled;

    // A child of the root, not of the background: its top lies 310 below the root's top, 10 under
    // the bar's lower edge.
    GameObject* coins = CreateUIObject(scene, "CoinProgress", root);
    RectOf(*coins).Set({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {700, 70}, {0, -310});
    AddText(coins, "Coins collected: 0 / 0", 40, Color::White(), true);
    return root;
}

// The picture is the slot's main part, and a badge at its lower edge shows either the amount or a
// check mark.
GameObject* BuildMatchHeaderGoalSlot(Scene& scene, GameObject* parent) {
    GameObject* slot =
        &MakeImage(scene, parent, "MatchHeaderGoalSlot", "goal_slot_bg", {0, 0}, {140, 140})->gameObject();
    slot->AddComponent<MatchHeaderGoalSlotComponent>();
    MakeImage(scene, slot, "ImageResource", "icon_key", {0, 12}, {96, 96})->preserveAspect = true;
    GameObject* amount =
        &MakeImage(scene, slot, "BackgroundAmount", "amount_bg", {0, -52}, {120, 54})->gameObject();
    MakeText(scene, amount, "Amount", "0", {0, 0}, {110, 50}, 36, Color::White(), true);
    // Lies on the same centre as the amount text, so it starts inactive to leave the number
    // readable.
    MakeImage(scene, amount, "Image", "icon_check", {0, 0}, {56, 56})->gameObject().SetActive(false);
    return slot;
}

GameObject* BuildMatchHeaderVideoStar(Scene& scene, GameObject* parent) {
    GameObject* star =
        &MakeImage(scene, parent, "MatchHeaderVideoStar", "video_star_inactive", {0, 0}, {84, 84})
             ->gameObject();
    // The star is created with the inactive sprite, so its look already matches that state before
    // the component first changes it.
    auto* c = star->AddComponent<MatchHeaderVideoStarComponent>();
    c->spriteActive = UiSprite("video_star_active");
    c->spriteInactive = UiSprite("video_star_inactive");
    return star;
}

} // namespace maz
