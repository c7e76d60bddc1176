// The fight's templates: "Fight/FightDisplay" (the fight screen over the maze canvas),
// "Fight/FightDamage", "Fight/FightWonPopUp", "Fight/FightLostPopUp", "Fight/SurrenderPopUp", and
// the maze piece "Maze/Enemy" with its recipe (class "Enemy": enemyId, optional radius).
#include "templates/fight/FightTemplates.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/platform/Log.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "fight/DungeonDisplayComponent.hpp"
#include "fight/DungeonManager.hpp"
#include "fight/FightDisplayComponent.hpp"
#include "fight/FightPopUps.hpp"
#include "framework/utilities/GameAssets.hpp"
#include "maze/character/CharacterData.hpp"
#include "maze/level/LevelMap.hpp"
#include "maze/level/PieceRecipes.hpp"
#include "maze/pieces/EnemyComponent.hpp"
#include "templates/maze/TemplateKit.hpp"
#include "templates/ui/UiBuild.hpp"

#include <string>

namespace maz {

namespace {

using namespace UiBuild;

// Both fighters use these two colours. kHealth paints the current health number as well as the
// bar's fill, so changing it keeps the two matched.
constexpr Color kHealth = Color::Hex(0xd8453b);
constexpr Color kTimer = Color::Hex(0x3b8ed8);

// A bar: its background, the fill (an image whose fill amount is the value) and an end cap.
Ref<Image> Bar(Scene& s, GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, Color fill,
               Ref<GameObject>& end) {
    // All three images hang under one box, so moving the box moves the whole bar. For a size of
    // {600, 48} the fill is 592 by 40, which leaves a border of 4 on each side of the background.
    GameObject* bar = Box(s, parent, name, pos, size);
    MakeImage(s, bar, "Bg", "bar_bg", {0, 0}, size, Color::Hex(0x5a4a52))->raycastTarget = false;
    Image* f = MakeImage(s, bar, "Fill", "panel_white", {0, 0}, {size.x - 8, size.y - 8}, fill);
    f->color = fill;
    // The fill image keeps its full size and only the drawn part shrinks. Code that shows a value
    // must therefore change the fill amount; scaling the object would squash the border as well.
    f->type = ImageType::Filled;
    f->fillMethod = FillMethod::Horizontal;
    f->raycastTarget = false;
    // The cap's centre lies 6 inside the right edge. On a 600 wide bar it stands at 294 and, being
    // 14 wide, covers 287 to 301. This is the position for a full bar, and moving the cap with the
    // value is left to the holder of the reference.
    Image* cap = MakeImage(s, bar, "End", "bar_end", {size.x / 2 - 6, 0}, {14, size.y}, fill);
    cap->raycastTarget = false;
    // The cap goes back through the out parameter and the fill through the return value, so one
    // call sets both fields of a bar.
    end = &cap->gameObject();
    return f;
}

// One fighter's panel: portrait and name, level, health and timer bars, four items with numbers.
FighterScreenComponent* Fighter(Scene& s, GameObject* parent, const std::string& name, Vec2 pos, Color tint) {
    // Child positions count from the panel's centre, so the enemy and the player share one layout
    // and differ only in name, place and tint. The component is added before the widgets because
    // each widget is stored in one of its fields as it is made.
    GameObject* panel = Box(s, parent, name, pos, {960, 330});
    MakeImage(s, panel, "Bg", "panel_inner", {0, 0}, {960, 330}, tint)->raycastTarget = false;
    auto* f = panel->AddComponent<FighterScreenComponent>();
    f->charIcon = MakeImage(s, panel, "Portrait", "hero_portrait", {-370, 30}, {190, 190});
    f->nameText = MakeText(s, panel, "Name", "", {-370, -110}, {220, 60}, 40, Ink, true);
    // The texts from here on are placeholders that fix the layout. The real values have to be
    // written through the component's fields before the panel is shown.
    f->levelText =
        MakeText(s, panel, "Level", "Lv 1", {-130, 115}, {200, 60}, 40, Ink, true, TextAnchor::MiddleLeft);
    f->currentHealthText =
        MakeText(s, panel, "Health", "0", {150, 115}, {160, 60}, 42, kHealth, true, TextAnchor::MiddleRight);
    f->maxHealthText =
        MakeText(s, panel, "MaxHealth", "/ 0", {300, 115}, {140, 60}, 36, Ink, false, TextAnchor::MiddleLeft);
    MakeImage(s, panel, "HealthIcon", "icon_health", {-200, 50}, {56, 56})->raycastTarget = false;
    f->healthBar = Bar(s, panel, "HealthBar", {140, 50}, {600, 48}, kHealth, f->healthBarEnd);
    MakeImage(s, panel, "TimerIcon", "icon_timer", {-200, -12}, {50, 50})->raycastTarget = false;
    f->attackTimerBar = Bar(s, panel, "TimerBar", {140, -12}, {600, 34}, kTimer, f->attackTimerBarEnd);
    f->attackTimerValueText =
        MakeText(s, panel, "Ready", "Ready!", {360, -12}, {160, 34}, 28, Color::White(), true);
    // The three arrays run in parallel: index i must mean the same item in each. The last two hold
    // the addresses of the component's own fields, so writing through them fills weaponIcon,
    // weaponText and so on. A fifth item needs an entry in all three arrays and a higher loop
    // bound.
    const char* slots[] = {"Weapon", "Helmet", "Chest", "Gloves"};
    Ref<Image>* icons[] = {&f->weaponIcon, &f->helmetIcon, &f->chestIcon, &f->glovesIcon};
    Ref<Text>* texts[] = {&f->weaponText, &f->helmetText, &f->chestText, &f->glovesText};
    for (int i = 0; i < 4; ++i) {
        // The slot centres fall at -130, 2, 134 and 266. With slots 120 wide the step of 132
        // leaves a gap of 12, and the last slot ends at 326, just short of the damage and armor
        // icons, which begin at 348.
        const float x = -130.0f + static_cast<float>(i) * 132.0f;
        GameObject* slot = Box(s, panel, slots[i], {x, -105}, {120, 100});
        MakeImage(s, slot, "Bg", "panel_white", {0, 0}, {120, 100}, Color::Hex(0xfff4dc))->raycastTarget =
            false;
        *icons[i] = MakeImage(s, slot, "Icon", i == 0 ? "icon_attack" : "icon_armor", {-22, 0}, {66, 66});
        *texts[i] = MakeText(s, slot, "Value", "0", {32, 0}, {56, 60}, 36, Ink, true);
    }
    // These two rows sit right of the item slots. Only the numbers are kept in fields; their icons
    // never need to be reached again by the component's references.
    f->damageText = MakeText(s, panel, "Damage", "0", {425, -80}, {80, 50}, 36, Ink, true);
    f->armorText = MakeText(s, panel, "Armor", "0", {425, -130}, {80, 50}, 36, Ink, true);
    MakeImage(s, panel, "DamageIcon", "icon_attack", {370, -80}, {44, 44})->raycastTarget = false;
    MakeImage(s, panel, "ArmorIcon", "icon_armor", {370, -130}, {44, 44})->raycastTarget = false;
    return f;
}

GameObject* BuildFightDisplay(Scene& s, GameObject* parent) {
    GameObject* root = PopupRoot(s, parent, "FightDisplay");
    auto* d = root->AddComponent<FightDisplayComponent>();
    // Everything visible hangs under this one panel, raised by 80, so the two fighter panels, the
    // hit locations and the buttons share its coordinates.
    GameObject* panel = Box(s, root, "Panel", {0, 80}, {1000, 1140});
    MakeImage(s, panel, "Bg", "popup_bg_red", {0, 0}, {1000, 1140}, Color::Hex(0xf3d6b0))->raycastTarget =
        false;
    TitleRibbon(s, panel, 540, "Fight!");
    d->enemyScreen = Fighter(s, panel, "EnemyScreen", {0, 300}, Color::Hex(0xf6d7d2));
    MakeText(s, panel, "Versus", "VS", {0, 100}, {200, 90}, 72, Color::Hex(0xb8342c), true);
    d->playerScreen = Fighter(s, panel, "PlayerScreen", {0, -100}, Color::Hex(0xdcecd2));
    // Each hit location is named after the attacker and lies on the other fighter's portrait. The
    // portrait is at {-370, 30} in a fighter panel, so for the player's panel at y -100 it is at
    // -100 + 30 = -70, and for the enemy's at y 300 it is at 330. Moving a fighter panel or the
    // portrait means changing these numbers too.
    d->enemyAttackAnimationLocation = Box(s, panel, "EnemyHits", {-370, -70}, {10, 10});
    d->playerAttackAnimationLocation = Box(s, panel, "PlayerHits", {-370, 330}, {10, 10});
    // The field holds the button's GameObject and not the Button, so the whole button, icon
    // included, can be shown or hidden at once. The surrender button gets no field and is left to
    // be found by its name.
    Button* attack = MakeButton(s, panel, "ButtonAttack", "btn_red", {180, -400}, {420, 150}, "Attack!");
    AddButtonIcon(s, &attack->gameObject(), "icon_attack");
    d->AttackButton = &attack->gameObject();
    MakeButton(s, panel, "ButtonSurrender", "btn_blue", {-270, -400}, {300, 130}, "Give up");
    return root;
}

GameObject* BuildFightDamage(Scene& s, GameObject* parent) {
    // Built at the centre of its parent; whoever creates it under a hit location gets the number
    // on that portrait. The text shows "0" until the amount field is written.
    GameObject* g = Box(s, parent, "FightDamage", {0, 0}, {220, 110});
    auto* dmg = g->AddComponent<FightDamageComponent>();
    dmg->amount = MakeText(s, g, "Amount", "0", {0, 0}, {220, 110}, 84, Color::Hex(0xe8352c), true);
    return g;
}

GameObject* BuildHitEffect(Scene& s, GameObject* parent) {
    GameObject* g = Box(s, parent, "HitEffect", {0, 0}, {220, 220});
    auto* fx = g->AddComponent<FightHitEffectComponent>();
    Image* burst = MakeImage(s, g, "Burst", "flare", {0, 0}, {220, 220}, Color::Hex(0xffd27a));
    // This assignment settles the burst's tint, whatever colour was handed to MakeImage above.
    // Change the colour here.
    burst->color = Color::Hex(0xffb347);
    burst->raycastTarget = false;
    // The component holds the image itself, so an effect can work on its colour as well as on its
    // object.
    fx->burst = burst;
    return g;
}

GameObject* BuildFightWonPopUp(Scene& s, GameObject* parent) {
    GameObject* root = PopupRoot(s, parent, "FightWonPopUp");
    auto* popup = root->AddComponent<FightWonPopUpComponent>();
    // The background is the parent of all that follows, so the positions count from its centre. At
    // 900 high it reaches from -450 to 450, which holds the ribbon at 380 and the button at -320.
    GameObject* bg = PopupBackground(s, root, {860, 900}, "popup_bg_green");
    TitleRibbon(s, bg, 380, "Victory!");
    MakeImage(s, bg, "Flare", "flare", {0, 140}, {380, 380})->raycastTarget = false;
    MakeImage(s, bg, "Hero", "hero_portrait", {0, 140}, {220, 220})->raycastTarget = false;
    MakeText(s, bg, "Text", "The enemy is beaten!", {0, -40}, {760, 80}, 48, Ink, true);
    MakeImage(s, bg, "XPIcon", "icon_xp", {-250, -150}, {90, 90})->raycastTarget = false;
    popup->xpText = MakeText(s, bg, "XP", "+0 XP", {-110, -150}, {220, 90}, 52, Ink, true);
    // The coin icon is kept in a field, unlike the XP icon, so its picture can be replaced to suit
    // the reward. The coin set here is only the starting picture.
    popup->coinIcon = MakeImage(s, bg, "CoinIcon", "MAZ/Images/Pieces/coin_01", {90, -150}, {90, 90});
    popup->coinText = MakeText(s, bg, "Coins", "+0", {220, -150}, {160, 90}, 52, Ink, true);
    MakeButton(s, bg, "ButtonCollect", "btn_green", {0, -320}, {440, 140}, "Collect");
    return root;
}

GameObject* BuildFightLostPopUp(Scene& s, GameObject* parent) {
    GameObject* root = PopupRoot(s, parent, "FightLostPopUp");
    // The component's pointer is dropped because this popup has no reward or text to fill in: its
    // wording is fixed here.
    root->AddComponent<FightLostPopUpComponent>();
    GameObject* bg = PopupBackground(s, root, {860, 760}, "popup_bg_red");
    TitleRibbon(s, bg, 310, "Defeated");
    MakeText(s, bg, "Text", "The enemy was too strong.\nFind better gear and try again!", {0, 60}, {760, 220},
             46, Ink, true);
    MakeButton(s, bg, "ButtonClose", "btn_orange", {0, -240}, {440, 140}, "OK");
    return root;
}

GameObject* BuildSurrenderPopUp(Scene& s, GameObject* parent) {
    GameObject* root = PopupRoot(s, parent, "SurrenderPopUp");
    // Asks before giving up. The two buttons carry different names, and those names are what tells
    // them apart, since neither is stored in a field. ButtonSurrender is also the name used on the
    // fight screen, under another root.
    root->AddComponent<SurrenderPopUpComponent>();
    GameObject* bg = PopupBackground(s, root, {860, 700}, "popup_bg");
    TitleRibbon(s, bg, 280, "Give up?");
    MakeText(s, bg, "Text", "The fight counts as lost.", {0, 60}, {760, 120}, 48, Ink, true);
    MakeButton(s, bg, "ButtonSurrender", "btn_red", {-200, -200}, {340, 140}, "Give up");
    MakeButton(s, bg, "ButtonFightOn", "btn_green", {200, -200}, {340, 140}, "Fight on");
    return root;
}

// A maze enemy: its figure, and the ring around it (a trigger circle drawn as a line).
GameObject* BuildEnemy(Scene& s, GameObject* parent) {
    // The picture and the ring are separate children, so the attack circle can be resized without
    // touching the sprite. ConfigureEnemy finds both by the names "Sprite" and "AttackCircle", so
    // renaming one here means renaming it there; a child that isn't found is skipped without a
    // message.
    GameObject* g = s.CreateObject("Enemy", parent);
    auto* enemy = g->AddComponent<EnemyComponent>();
    kit::SpriteChild(s, g, "Sprite", "MAZ/Images/Enemies/enemy_01", {0, 3, 0});
    GameObject* ring = kit::Child(s, g, "AttackCircle");
    auto* circle = ring->AddComponent<CircleCollider2D>();
    // A trigger reports contact but doesn't push back, so the hero can walk into the ring.
    circle->SetTrigger(true);
    circle->SetRadius(14);
    auto* line = ring->AddComponent<LineRenderer>();
    line->width = 0.8f;
    line->color = Color{0.85f, 0.2f, 0.15f, 0.8f};
    auto* c = ring->AddComponent<EnemyAttackCircleComponent>();
    c->enemy = enemy;
    // The drawn ring's radii must equal the collider's, or the player would see a different edge
    // from the one that reacts. The value 14 is also the default radius in ConfigureEnemy.
    c->xradius = c->yradius = 14;
    return g;
}

void ConfigureEnemy(GameObject& g, const LevelPiece& p) {
    auto* enemy = g.GetComponent<EnemyComponent>();
    // The number is read as a float and cut to an integer, and a piece without enemyId gets enemy
    // 1.
    const int id = static_cast<int>(p.GetFloat("enemyId", 1));
    if (auto def = BossDefinitionCollection::Enemies().Get(id)) {
        enemy->bossDefinition = *def;
    } else {
        // An unknown id doesn't stop the level: it is logged and enemy 1 takes its place. If that
        // is absent too, bossDefinition keeps what the component was built with.
        Log::Error("Enemy: no enemy definition " + std::to_string(id) + "; the first one stands in");
        if (auto first = BossDefinitionCollection::Enemies().Get(1)) enemy->bossDefinition = *first;
    }
    // This must come after the definition is chosen, since the picture's path is read from it. If
    // the sprite can't be loaded, the one set by BuildEnemy stays.
    if (GameObject* pic = g.FindChild("Sprite"))
        if (auto* sr = pic->GetComponent<SpriteRenderer>())
            if (SpritePtr sp = Resources::LoadSprite(enemy->bossDefinition.mazeSprite)) sr->sprite = sp;
    const float r = p.GetFloat("radius", 14);
    // Collider and drawn line take the same r, which keeps the pair in step as BuildEnemy set it
    // up.
    if (GameObject* ring = g.FindChild("AttackCircle")) {
        if (auto* circle = ring->GetComponent<CircleCollider2D>()) circle->SetRadius(r);
        if (auto* c = ring->GetComponent<EnemyAttackCircleComponent>()) c->xradius = c->yradius = r;
    }
}

// The dungeon map: a panel between the bank row under the header and the footer, one row per
// dungeon level.
GameObject* BuildDungeonDisplay(Scene& s, GameObject* parent) {
    // The sort order is 5 below PanelSortOrder, so panels using the plain value are ordered above
    // the map.
    GameObject* root = PanelRoot(s, parent, "DungeonDisplay", PanelSortOrder - 5);
    auto* display = root->AddComponent<DungeonDisplayComponent>();
    GameObject* panel = Box(s, root, "Panel", {0, -75}, {1000, 1330});
    MakeImage(s, panel, "Bg", "merge_board_bg", {0, 0}, {1000, 1330}, Color::Hex(0x3d3346))->raycastTarget =
        false;
    TitleRibbon(s, panel, 625, "Dungeon");
    DungeonManager* manager = DungeonManager::Find(s);
    // The manager's list is preferred. Without a manager in the scene the levels are loaded just
    // to count them, so the map can still be built with the right number of rows.
    const int rows = static_cast<int>(manager ? manager->dungeonLevels.size() : LoadDungeonLevels().size());
    for (int i = 0; i < rows; ++i) {
        // Rows start at 435 and go down by 232, which leaves 22 between rows 210 high: 435, 203,
        // -29, -261, -493. The fifth ends at -598, inside the panel's lower edge at -665. A sixth
        // would be centred at -725, so more than five levels need a new layout.
        const float y = 435.0f - static_cast<float>(i) * 232.0f;
        Button* row = MakeButton(s, panel, "Level " + std::to_string(i + 1), "panel_inner", {0, y},
                                 {900, 210}, "", Color::Hex(0xf3e2c0));
        GameObject* g = &row->gameObject();
        auto* level = g->AddComponent<DungeonLevelDisplayComponent>();
        // The index counts from 0 while the object's name counts from 1: "Level 1" has index 0.
        level->index = i;
        GameObject* pic = Box(s, g, "Picture", {-350, 0}, {170, 170});
        // The three state pictures lie on top of each other in one box. All are left active here,
        // so the row's component has to choose which one shows.
        level->lockedSprite = &MakeImage(s, pic, "Locked", "icon_lock", {0, 0}, {130, 130})->gameObject();
        // Rows use every second boss picture: index 0 gives boss_01, index 1 boss_03 and index 4
        // boss_09. The "0" is a fixed part of the path, so this naming holds for one-digit
        // numbers, that is up to five rows.
        level->unlockedSprite =
            &MakeImage(s, pic, "Open",
                       "MAZ/Sections/Fightsystem/Images/Bosses/boss_0" + std::to_string(i * 2 + 1), {0, 0},
                       {160, 160})
                 ->gameObject();
        level->finishedSprite = &MakeImage(s, pic, "Finished", "star_gold", {0, 0}, {140, 140})->gameObject();
        level->title =
            MakeText(s, g, "Title", "", {40, 45}, {560, 70}, 46, Ink, true, TextAnchor::MiddleLeft);
        level->minLevel = MakeText(s, g, "MinLevel", "Level 1", {40, -35}, {300, 60}, 40, Ink, false,
                                   TextAnchor::MiddleLeft);
        MakeImage(s, g, "BossIcon", "icon_attack", {260, -35}, {54, 54})->raycastTarget = false;
        level->openBosses = MakeText(s, g, "Bosses", "0 / 10", {360, -35}, {150, 60}, 40, Ink, true);
        // Rows are added from the top down, so a row's place in this list equals its index.
        display->dungeonLevels.push_back(level);
    }
    return root;
}

GameObject* BuildDungeonStartPopUp(Scene& s, GameObject* parent) {
    GameObject* root = PopupRoot(s, parent, "DungeonStartPopUp");
    auto* popup = root->AddComponent<DungeonStartPopUpComponent>();
    GameObject* bg = PopupBackground(s, root, {880, 1100}, "popup_bg_purple");
    TitleRibbon(s, bg, 480, "Next boss");
    popup->bossIcon = MakeImage(s, bg, "BossIcon", "hero_portrait", {0, 250}, {300, 300});
    popup->bossName = MakeText(s, bg, "BossName", "", {0, 60}, {760, 80}, 56, Ink, true);
    popup->levelText = MakeText(s, bg, "Level", "", {0, -5}, {760, 60}, 40, Ink, false);
    popup->description = MakeText(s, bg, "Description", "", {0, -100}, {760, 150}, 38, Ink, false);
    MakeImage(s, bg, "XPIcon", "icon_xp", {-260, -230}, {80, 80})->raycastTarget = false;
    popup->XPAmount = MakeText(s, bg, "XP", "+0 XP", {-120, -230}, {220, 80}, 46, Ink, true);
    popup->coinImage = MakeImage(s, bg, "CoinIcon", "img_coin-bank01", {80, -230}, {80, 80});
    popup->coinAmount = MakeText(s, bg, "Coins", "+0", {200, -230}, {160, 80}, 46, Ink, true);
    // Neither button gets a field or a listener here; they are told apart by name.
    MakeButton(s, bg, "ButtonFight", "btn_red", {150, -400}, {380, 140}, "Fight!");
    MakeButton(s, bg, "ButtonClose", "btn_blue", {-230, -400}, {300, 130}, "Later");
    return root;
}

} // namespace

// The builders above are local to this file, so these names are the only way to reach them, and a
// name changed here must change wherever the template is asked for.
void RegisterFightTemplates() {
    Scene::RegisterTemplate("Fight/DungeonDisplay", BuildDungeonDisplay);
    Scene::RegisterTemplate("Fight/DungeonStartPopUp", BuildDungeonStartPopUp);
    UseGameAssets();
    Scene::RegisterTemplate("Fight/FightDisplay", BuildFightDisplay);
    Scene::RegisterTemplate("Fight/FightDamage", BuildFightDamage);
    Scene::RegisterTemplate("Fight/HitEffect", BuildHitEffect);
    Scene::RegisterTemplate("Fight/FightWonPopUp", BuildFightWonPopUp);
    Scene::RegisterTemplate("Fight/FightLostPopUp", BuildFightLostPopUp);
    Scene::RegisterTemplate("Fight/SurrenderPopUp", BuildSurrenderPopUp);
    Scene::RegisterTemplate("Maze/Enemy", BuildEnemy);
    // The recipe ties the level class "Enemy" to a template name and the function that applies the
    // piece's values. The name must match the template registered just above.
    RegisterPieceRecipe("Enemy", {"Maze/Enemy", ConfigureEnemy});
}

} // namespace maz
