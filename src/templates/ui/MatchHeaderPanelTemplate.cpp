// The maze header across the top: cancel button, the level's coin bar, the hero's level, XP and
// maximum health. The right end stays free for the lives counter.
#include "engine/core/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "templates/ui/UiBuild.hpp"
#include "templates/ui/UiTemplateBuilders.hpp"
#include "ui/MatchHeaderPanelComponent_MAZ.hpp"

namespace maz {

using namespace UiBuild;

namespace {

// A trough with a fill that scales on x from its left edge, and a glowing cap at the right end.
void Bar(Scene& scene, GameObject* parent, const char* name, const char* fillSprite, Vec2 pos, float width,
         GameObject*& fill, GameObject*& end) {
    GameObject* trough = &MakeImage(scene, parent, name, "bar_bg", pos, {width, 48})->gameObject();
    fill = CreateUIObject(scene, std::string(name) + "Fill", trough);
    RectOf(*fill).Set({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {width - 16, 34}, {8, 0});
    AddImage(fill, UiSprite(fillSprite));
    end = &MakeImage(scene, trough, std::string(name) + "End", "bar_end", {width / 2 - 10, 0}, {44, 44})
               ->gameObject();
}

} // namespace

GameObject* BuildMatchHeaderPanel(Scene& scene, GameObject* parent) {
    GameObject* root = PanelRoot(scene, parent, "MatchHeaderPanel");
    root->SetTag(MatchHeaderPanelComponent_MAZ::Tag);
    auto* header = root->AddComponent<MatchHeaderPanelComponent_MAZ>();

    GameObject* background = CreateUIObject(scene, "Background", root);
    RectOf(*background).Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 250}, {0, 0});
    AddImage(background, UiSprite("header_bg"));

    // Coins of the level.
    GameObject* coins = Box(scene, background, "CompleteCoinBar", {-90, 45}, {520, 80});
    MakeImage(scene, coins, "Icon", "icon_coins_small", {-225, 0}, {70, 70});
    GameObject *coinFill = nullptr, *coinEnd = nullptr;
    Bar(scene, coins, "CoinBar", "bar_fill_gold", {-20, 0}, 300, coinFill, coinEnd);
    header->CompleteCoinBar = coins;
    coinFill->transform().SetLocalScale({0, 1, 1});
    header->CoinBar = coinFill;
    header->CoinBarEnd = coinEnd;
    header->CoinsAmount = MakeText(scene, coins, "CoinsAmount", "0", {170, 0}, {70, 60}, 40, Color::White(),
                                   true, TextAnchor::MiddleRight);
    MakeText(scene, coins, "Slash", "/", {215, 0}, {20, 60}, 40, Color::White(), true);
    header->MaxCoinAmount = MakeText(scene, coins, "MaxCoinAmount", "0", {260, 0}, {70, 60}, 40,
                                     Color::White(), true, TextAnchor::MiddleLeft);

    // The hero: level, XP, maximum health. Compact, so that it ends (x 732 of 1080) clear of the
    // coins counter that the merge and dungeon views show at the right of this row (x from 750);
    // the row spans the header and x is measured from its centre.
    GameObject* hero = Box(scene, background, "Hero", {0, -50}, {1080, 80});
    MakeText(scene, hero, "LevelLabel", "Lv", {-370, 0}, {44, 60}, 32, Color::White(), true);
    header->level = MakeText(scene, hero, "Level", "1", {-321, 0}, {52, 60}, 38, Color::White(), true,
                             TextAnchor::MiddleLeft);
    MakeImage(scene, hero, "XPIcon", "icon_xp_small", {-266, 0}, {56, 56});
    GameObject *xpFill = nullptr, *xpEnd = nullptr;
    Bar(scene, hero, "XPBar", "bar_fill_blue", {-176, 0}, 110, xpFill, xpEnd);
    xpFill->transform().SetLocalScale({0, 1, 1}); // empty until the hero is known
    header->XPBar = xpFill;
    header->XPBarEnd = xpEnd;
    header->XPAmount = MakeText(scene, hero, "XPAmount", "0", {-76, 0}, {84, 60}, 32, Color::White(), true,
                                TextAnchor::MiddleRight);
    MakeText(scene, hero, "Slash", "/", {-26, 0}, {16, 60}, 32, Color::White(), true);
    header->MaxXPAmount = MakeText(scene, hero, "MaxXPAmount", "0", {24, 0}, {84, 60}, 32, Color::White(),
                                   true, TextAnchor::MiddleLeft);
    MakeImage(scene, hero, "HealthIcon", "icon_health_small", {96, 0}, {46, 46});
    header->MaxHealthAmount = MakeText(scene, hero, "MaxHealthAmount", "0", {156, 0}, {72, 60}, 34,
                                       Color::White(), true, TextAnchor::MiddleLeft);

    // Goal marks of the header family; the maze header keeps them hidden.
    GameObject* goal = Box(scene, background, "Goal", {0, 0}, {10, 10});
    header->colorGoalReached =
        &MakeImage(scene, goal, "GoalReached", "icon_check", {0, 0}, {60, 60})->gameObject();
    header->colorGoalNotReached =
        &MakeImage(scene, goal, "GoalNotReached", "icon_cross", {0, 0}, {60, 60})->gameObject();
    header->goalType = MakeText(scene, goal, "GoalType", "", {0, 0}, {10, 10}, 30);
    header->currentPoints = MakeText(scene, goal, "CurrentPoints", "0", {0, 0}, {10, 10}, 30);
    goal->SetActive(false);

    // The cancel button is a direct child of the root.
    GameObject* cancel = CreateUIObject(scene, "ButtonCancel", root);
    RectOf(*cancel).Set({0, 1}, {0, 1}, {0.5f, 0.5f}, {120, 120}, {95, -125});
    AddImage(cancel, UiSprite("btn_close"));
    cancel->AddComponent<Button>();
    return root;
}

} // namespace maz
