// "SkillDisplay": the skill menu over the lower view, between the bank strip and the footer.
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "skills/SkillBarComponent.hpp"
#include "skills/SkillDisplayComponent.hpp"
#include "skills/SkillItemDisplayComponent.hpp"
#include "templates/skills/SkillTemplates.hpp"
#include "templates/ui/UiBuild.hpp"
#include "ui/UIButtonComponent.hpp"

namespace maz {

using namespace UiBuild;

namespace {

constexpr Color kGain = Color::Hex(0x3f9a2a);
// The hero panel uses the row width too, which keeps its edges in line with the skill rows. The
// row height also sets the spacing of the rows in BuildSkillMenu.
constexpr float kRowWidth = 980, kRowHeight = 205;

Text* Label(Scene& s, GameObject* parent, const std::string& name, const std::string& text, Vec2 pos,
            Vec2 size, float fontSize, Color color = Ink, bool bold = true,
            TextAnchor anchor = TextAnchor::MiddleCenter) {
    return MakeText(s, parent, name, text, pos, size, fontSize, color, bold, anchor);
}

// Builds one skill row and hands its changeable parts to the row's SkillBarComponent. The texts
// and icon set here are starting values; the component holds the pointers needed to replace them.
GameObject* BuildBar(Scene& s, GameObject* parent, const std::string& name, float y) {
    GameObject* row =
        &MakeImage(s, parent, name, "MAZ/Images/UI/Skill/skill_row_bg", {0, y}, {kRowWidth, kRowHeight})
             ->gameObject();
    auto* bar = row->AddComponent<SkillBarComponent>();
    Image* icon = MakeImage(s, row, "TypeIcon", "MAZ/Images/UI/Skill/ico_skill01", {-400, 34}, {110, 110});
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    bar->typeIcon = icon;
    // The value on a pill under the icon.
    MakeImage(s, row, "ValueBackground", "MAZ/Images/UI/Skill/skill_value_bg", {-400, -46}, {140, 44}, Ink)
        ->raycastTarget = false;
    bar->value = Label(s, row, "Value", "0", {-400, -46}, {130, 40}, 30, Color::White());
    bar->description =
        Label(s, row, "Description", "", {-95, 58}, {440, 80}, 28, Ink, false, TextAnchor::MiddleLeft);
    // The level text spans x -295 to -25 and the next value starts at -5, so a longer level text
    // needs both boxes moved.
    bar->level =
        Label(s, row, "Level", "Level 1 / 100", {-160, -8}, {270, 44}, 30, Ink, true, TextAnchor::MiddleLeft);
    bar->nextLevelValue =
        Label(s, row, "NextLevelValue", "", {70, -8}, {150, 44}, 30, kGain, true, TextAnchor::MiddleLeft);
    // Ten points of 40 units at a pitch of 43 leave gaps of 3. Their centres run from -193 to -193
    // + 9 x 43 = 194, so they fill the 430-unit box almost edge to edge.
    GameObject* points = Box(s, row, "BarPoints", {-110, -62}, {430, 44});
    for (int i = 0; i < 10; ++i) {
        GameObject* off =
            &MakeImage(s, points, "Point" + std::to_string(i + 1), "MAZ/Images/UI/Skill/skill_point_off",
                       {-193.0f + 43.0f * static_cast<float>(i), 0}, {40, 40})
                 ->gameObject();
        // The lit picture is a child lying exactly over the unlit one, so hiding it uncovers the
        // unlit point. The list is filled from left to right, so index 0 is the leftmost point.
        Image* on = MakeImage(s, off, "On", "MAZ/Images/UI/Skill/skill_point_on", {0, 0}, {40, 40});
        on->raycastTarget = false;
        bar->barPointList.push_back(on);
    }
    // The upgrade button: the price's coin and amount.
    Button* button = MakeButton(s, row, "ButtonUpgrade", "btn_blue", {352, 0}, {240, 150}, "");
    auto* upgrade = button->gameObject().AddComponent<UIButtonComponent>();
    upgrade->button = &button->gameObject();
    upgrade->blue = UiSprite("btn_blue");
    upgrade->green = UiSprite("btn_green");
    upgrade->clickSound = button->gameObject().AddComponent<AudioSource>(AudioClip::Load("click"));
    // The listener holds a Ref and resolves it at each click, so a click after the component has
    // gone does nothing. A captured raw pointer would dangle there.
    Ref<UIButtonComponent> click(upgrade);
    button->onClick.AddListener([click] {
        if (UIButtonComponent* b = click.Get()) b->Click();
    });
    Image* coin = MakeImage(s, &button->gameObject(), "CostIcon", "img_coin-bank01", {-52, 4}, {76, 76});
    coin->preserveAspect = true;
    coin->raycastTarget = false;
    bar->costIcon = coin;
    bar->cost = Label(s, &button->gameObject(), "Cost", "0", {36, 4}, {110, 60}, 48, Color::White());
    // The row and its button share this one Text, so a change made through either shows in the
    // same place.
    upgrade->text = bar->cost;
    bar->button = upgrade;
    return row;
}

GameObject* BuildItemTile(Scene& s, GameObject* parent, const std::string& name, Vec2 pos,
                          SkillItemDisplayComponent::ItemType type) {
    GameObject* tile = Box(s, parent, name, pos, {116, 116});
    tile->AddComponent<SkillItemDisplayComponent>()->itemType = type;
    MakeImage(s, tile, "IconBackground", "ui_coin-bg_normal", {0, 0}, {116, 116})->raycastTarget = false;
    Image* icon = MakeImage(s, tile, "Icon", "", {0, 8}, {84, 84});
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    // The attack and armour icons occupy the same spot, so they overlap if both are active.
    MakeImage(s, tile, "Icon_Attack", "icon_attack", {-34, -36}, {40, 40})->raycastTarget = false;
    MakeImage(s, tile, "Icon_Armor", "icon_armor", {-34, -36}, {40, 40})->raycastTarget = false;
    Label(s, tile, "Value", "-", {16, -38}, {80, 36}, 28, Ink, true, TextAnchor::MiddleRight);
    return tile;
}

// One of the hero's figures: its icon, the number and a caption below.
Text* Stat(Scene& s, GameObject* parent, const std::string& name, const std::string& iconSprite,
           const std::string& caption, float x, float y) {
    GameObject* chip = Box(s, parent, name, {x, y}, {150, 110});
    MakeImage(s, chip, "Icon", iconSprite, {-40, 12}, {60, 60})->raycastTarget = false;
    Text* value = Label(s, chip, "Value", "-", {30, 12}, {90, 56}, 40, Ink, true, TextAnchor::MiddleLeft);
    Label(s, chip, "Caption", caption, {0, -40}, {150, 32}, 24, Ink, false);
    return value;
}

GameObject* BuildSkillMenu(Scene& s, GameObject* parent) {
    // The offset of 2 keeps the menu below the missions button, which sorts at PanelSortOrder + 6.
    GameObject* root = PanelRoot(s, parent, "SkillDisplay", PanelSortOrder + 2);
    auto* menu = root->AddComponent<SkillDisplayComponent>();
    // Between the bank row (its counts end 340 units from the top; the title ribbon stands 678
    // over the window's centre) and the footer (its bar starts 1710 down).
    GameObject* window = &MakeImage(s, root, "Window", "popup_bg", {0, -60}, {1040, 1350})->gameObject();
    MakeImage(s, window, "TitleRibbon", "title_ribbon", {0, 612}, {560, 132}, Honey)->raycastTarget = false;
    Label(s, window, "Title", "Skills", {0, 622}, {460, 84}, 56, Color::White());

    // The hero: portrait and level, XP bar, health, damage and armour, the four equipped items.
    GameObject* hero = &MakeImage(s, window, "Hero", "panel_inner", {0, 405}, {kRowWidth, 290})->gameObject();
    MakeImage(s, hero, "Portrait", "hero_portrait", {-375, 22}, {190, 190})->raycastTarget = false;
    menu->playerLevel = Label(s, hero, "PlayerLevel", "Level -", {-375, -108}, {230, 52}, 38);
    MakeImage(s, hero, "XPIcon", "icon_xp_small", {-228, 88}, {60, 60})->raycastTarget = false;
    GameObject* track = &MakeImage(s, hero, "XPBarBackground", "bar_bg", {-10, 88}, {360, 52})->gameObject();
    // The fill's local scale is (f x 0.83, 1.4): sized so that f = 1 fills the trough.
    GameObject* fill = CreateUIObject(s, "XPBar", track);
    // Dividing by the component's scale factors cancels them out: the trough less 8 units at each
    // end is 344 wide, and 344 / 0.83 x 0.83 gives 344 again at f = 1. The height works the same
    // way, from 52 - 16 = 36.
    const float fw = (360 - 16) / SkillDisplayComponent::kXPBarWidth;
    const float fh = (52 - 16) / SkillDisplayComponent::kXPBarHeight;
    // The pivot on the left edge makes the bar grow rightwards as its x scale rises; a centred
    // pivot would make it spread both ways.
    RectOf(*fill).Set({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {fw, fh}, {8, 0});
    AddImage(fill, UiSprite("bar_fill_blue"))->raycastTarget = false;
    // An x scale of 0 shows an empty bar until a real value is set, while y already has its final
    // scale.
    fill->transform().SetLocalScale({0, SkillDisplayComponent::kXPBarHeight, 1});
    menu->XPBar = fill;
    menu->XP =
        Label(s, track, "XP", "-", {-85, 0}, {140, 44}, 30, Color::White(), true, TextAnchor::MiddleRight);
    Label(s, track, "Slash", "/", {0, 0}, {30, 44}, 30, Color::White());
    menu->MaxXP =
        Label(s, track, "MaxXP", "-", {85, 0}, {140, 44}, 30, Color::White(), true, TextAnchor::MiddleLeft);
    menu->health = Stat(s, hero, "Health", "icon_health_small", "Health", -190, -40);
    menu->damage = Stat(s, hero, "Damage", "icon_attack", "Damage", -30, -40);
    menu->armor = Stat(s, hero, "Armor", "icon_armor", "Armour", 130, -40);
    using T = SkillItemDisplayComponent::ItemType;
    // The four tiles form a 2 x 2 grid. Being 116 units wide and 124 apart, they leave 8 between
    // columns; the right column ends at 416 + 58 = 474, inside the panel's half width of 490.
    menu->skillItemDisplay_Weapon = BuildItemTile(s, hero, "Item_Weapon", {292, 64}, T::Weapon);
    menu->skillItemDisplay_Helmet = BuildItemTile(s, hero, "Item_Helmet", {416, 64}, T::Helmet);
    menu->skillItemDisplay_Chest = BuildItemTile(s, hero, "Item_Chest", {292, -64}, T::Chest);
    menu->skillItemDisplay_Gloves = BuildItemTile(s, hero, "Item_Gloves", {416, -64}, T::Gloves);

    // The first row starts 12 units below the hero panel: 405 - 145 = 260 is the panel's foot, and
    // 260 - 12 - 102.5 = 145.5 is the row's centre. With a step of 217 the fourth row is centred
    // at -505.5 and ends at -608, within the window's lower edge at -675. A fifth row would not
    // fit.
    const float y0 = 405 - 145 - 12 - kRowHeight / 2, step = kRowHeight + 12;
    menu->speedDisplay = BuildBar(s, window, "SpeedBar", y0);
    menu->collectRadiusDisplay = BuildBar(s, window, "CollectRadiusBar", y0 - step);
    menu->dropMultiDisplay = BuildBar(s, window, "DropMultiBar", y0 - 2 * step);
    menu->mergeLuckDisplay = BuildBar(s, window, "MergeLuckBar", y0 - 3 * step);
    return root;
}

} // namespace

namespace skill_templates {

void RegisterSkillMenu() {
    Scene::RegisterTemplate("SkillDisplay", BuildSkillMenu);
}

} // namespace skill_templates
} // namespace maz
