// The ways between the world map and the home screen, drawn like the footer's tabs, and the home
// screen's fruit counters.
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "framework/currency/CurrencyId.hpp"
#include "framework/utilities/Tags.hpp"
#include "game/home/HomeFruitCounterComponent.hpp"
#include "game/screens/ScreenTabComponent.hpp"
#include "templates/screens/ScreenTemplateBuilders.hpp"
#include "templates/ui/UiBuild.hpp"
#include "ui/HeroStatsRowComponent.hpp"

namespace maz {

namespace {

using namespace UiBuild;

void HeroStatsRow(Scene& scene, GameObject* bar);

// An element anchored at a corner of its parent: `pos` is its centre from that corner.
GameObject* Cornered(Scene& scene, GameObject* parent, const std::string& name, Vec2 corner, Vec2 pos,
                     Vec2 size) {
    GameObject* obj = CreateUIObject(scene, name, parent);
    RectOf(*obj).Set(corner, corner, {0.5f, 0.5f}, size, pos);
    return obj;
}

// A tab card in the footer's style: the footer's wood behind an icon, a white label under it.
GameObject* FooterStyleTab(Scene& scene, GameObject* canvas, const std::string& name, const std::string& icon,
                           const std::string& label, Vec2 pos, ScreenId target, Vec2 corner = {0, 0}) {
    GameObject* tab = Cornered(scene, canvas, name, corner, pos, {210, 240});
    AddImage(tab, UiSprite("footer_bg"));
    tab->AddComponent<Button>();
    tab->AddComponent<ScreenTabComponent>()->target = target;
    Image* picture = AddImage(Box(scene, tab, "Image", {0, 22}, {150, 150}), Resources::LoadSprite(icon));
    picture->preserveAspect = true;
    picture->raycastTarget = false;
    MakeText(scene, tab, "Label", label, {0, -82}, {200, 44}, 34, Color::White(), true)->raycastTarget =
        false;
    return tab;
}

GameObject* BuildWorldMapHomeControls(Scene& scene, GameObject* parent) {
    GameObject* root = PanelRoot(scene, parent, "WorldMapHomeControls");
    // A wooden bar across the top, like the footer's at the bottom: the map shows between the two,
    // and no button or counter lies over it. On the bar: the way home (left), the missions button
    // (the middle, placed there by the maze host while the bar is shown), the counters (right),
    // and along its foot the hero's row.
    GameObject* bar = CreateUIObject(scene, "TopBar", root);
    bar->SetTag(Tags::WorldMapTopBar);
    RectOf(*bar).Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 350}, {0, 0});
    AddImage(bar, UiSprite("topbar_bg"));
    HeroStatsRow(scene, bar);
    FooterStyleTab(scene, root, "ButtonHome", "MAZ/Images/Home/main_building", "Home", {135, -136},
                   ScreenId::Home, {0, 1});
    return root;
}

// The hero's level, XP and maximum health along the foot of the top bar, under the way home and
// the counters (which end 241 and 216 units down): the maze header that shows them elsewhere lies
// under the bar here.
void HeroStatsRow(Scene& scene, GameObject* bar) {
    GameObject* row = Box(scene, bar, "HeroStats", {0, -125}, {485, 80});
    auto* stats = row->AddComponent<HeroStatsRowComponent>();
    GameObject* content = Stretch(scene, row, "Content");
    stats->content = content;
    auto text = [&](const char* name, float x, float w, float size, TextAnchor anchor) {
        Text* t = MakeText(scene, content, name, "0", {x, 0}, {w, 60}, size, Color::White(), true, anchor);
        t->raycastTarget = false;
        return t;
    };
    text("LevelLabel", -220, 44, 34, TextAnchor::MiddleCenter)->SetText("Lv");
    stats->level = text("Level", -172, 52, 40, TextAnchor::MiddleLeft);
    MakeImage(scene, content, "XPIcon", "icon_xp_small", {-116, 0}, {56, 56})->raycastTarget = false;
    Image* trough = MakeImage(scene, content, "XPBar", "bar_bg", {-22, 0}, {120, 48});
    trough->raycastTarget = false;
    GameObject* fill = CreateUIObject(scene, "XPBarFill", &trough->gameObject());
    RectOf(*fill).Set({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {104, 34}, {8, 0});
    AddImage(fill, UiSprite("bar_fill_blue"))->raycastTarget = false;
    fill->transform().SetLocalScale({0, 1, 1});
    stats->xpFill = fill;
    stats->xpFillEnd =
        &MakeImage(scene, &trough->gameObject(), "XPBarEnd", "bar_end", {50, 0}, {44, 44})->gameObject();
    stats->xp = text("XP", 92, 92, 32, TextAnchor::MiddleLeft);
    MakeImage(scene, content, "HealthIcon", "icon_health_small", {160, 0}, {46, 46})->raycastTarget = false;
    stats->maxHealth = text("MaxHealth", 214, 60, 34, TextAnchor::MiddleLeft);
}

GameObject* FruitCounter(Scene& scene, GameObject* strip, const std::string& name, int itemId,
                         const std::string& icon, float x) {
    GameObject* counter = Box(scene, strip, name, {x, 0}, {190, 100});
    counter->AddComponent<HomeFruitCounterComponent>()->itemId = itemId;
    MakeImage(scene, counter, "Icon", icon, {-50, 0}, {84, 84})->raycastTarget = false;
    MakeText(scene, counter, "Amount", "0", {45, 0}, {100, 80}, 50, Color::White(), true,
             TextAnchor::MiddleLeft)
        ->raycastTarget = false;
    return counter;
}

GameObject* BuildHomeWorldMapControls(Scene& scene, GameObject* parent) {
    GameObject* root = PanelRoot(scene, parent, "HomeWorldMapControls");
    FooterStyleTab(scene, root, "ButtonWorldMap", "MAZ/Images/UI/tab_worldmap", "Map", {125, 145},
                   ScreenId::WorldMap);

    GameObject* strip = CreateUIObject(scene, "Fruit", root);
    RectOf(*strip).Set({0, 1}, {0, 1}, {0, 1}, {610, 110}, {30, -40});
    AddImage(strip, UiSprite("panel_dark"))->raycastTarget = false;
    FruitCounter(scene, strip, "Lemon", static_cast<int>(ResourceId::Lemon), "icon_lemon", -200);
    FruitCounter(scene, strip, "Apple", static_cast<int>(ResourceId::Apple), "icon_apple", 0);
    FruitCounter(scene, strip, "Orange", static_cast<int>(ResourceId::Orange), "icon_orange", 200);
    return root;
}

} // namespace

void RegisterScreenControlTemplates() {
    Scene::RegisterTemplate("WorldMapHomeControls", BuildWorldMapHomeControls);
    Scene::RegisterTemplate("HomeWorldMapControls", BuildHomeWorldMapControls);
}

} // namespace maz
