// The hero's progression: "PlayerLevelPopUp" (level-up), "ItemCollectPopUp" (a found item beside
// the one worn), the weapon and armour pick-ups ("Maze/Weapon", "Maze/Armor", piece classes
// "Weapon" and "Armor") and the player manager on an object named and tagged "PlayerManager"
// ("Maze/PlayerManager").
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "fight/ItemCollectPopUpComponent.hpp"
#include "fight/PlayerLevelPopUpComponent.hpp"
#include "fight/PlayerManager.hpp"
#include "framework/utilities/Tags.hpp"
#include "maze/MazeDepth.hpp"
#include "maze/character/CharacterItemDefinitionCollection.hpp"
#include "maze/level/LevelMap.hpp"
#include "maze/level/PieceRecipes.hpp"
#include "maze/pieces/ArmorComponent.hpp"
#include "maze/pieces/WeaponComponent.hpp"
#include "templates/maze/MazeTemplates.hpp"
#include "templates/maze/TemplateKit.hpp"
#include "templates/ui/UiBuild.hpp"

namespace maz::maze_templates {

using namespace UiBuild;

namespace {

// One "before -> after" row: an icon, the label, the old value, an arrow, the new value.
void ChangeRow(Scene& s, GameObject* panel, const std::string& name, const std::string& icon,
               const std::string& label, float y, Ref<Text>& oldValue, Ref<Text>& newValue) {
    // Positions are measured from the row's centre. The columns run from the icon's left edge at
    // -325 to the new value's right edge at 335, inside the row's 350 on either side, so there is
    // little room for a wider number.
    GameObject* row = Box(s, panel, name, {0, y}, {700, 120});
    // Background and icon are decoration and must not take taps.
    MakeImage(s, row, "RowBg", "panel_inner", {0, 0}, {700, 120}, Color::Hex(0xf6e2b8))->raycastTarget =
        false;
    MakeImage(s, row, "Icon", icon, {-280, 0}, {90, 90})->raycastTarget = false;
    MakeText(s, row, "Label", label, {-130, 0}, {200, 80}, 44, Ink, false, TextAnchor::MiddleLeft);
    // Both values are handed back through the reference parameters, which the caller binds to
    // fields of its popup component. The zeros are only starting text.
    oldValue = MakeText(s, row, "Old", "0", {55, 0}, {150, 90}, 56, Ink, true);
    MakeText(s, row, "Arrow", "\xE2\x86\x92", {155, 0}, {60, 90}, 56, Honey, true); // →
    newValue = MakeText(s, row, "New", "0", {260, 0}, {150, 90}, 60, Color::Hex(0x2e8a3a), true);
}

// A popup made under the maze canvas (not by the UI manager): its root covers the canvas, so its
// "Dim" shades the whole screen and takes the taps behind it.
GameObject* CanvasPopupRoot(Scene& s, GameObject* parent, const std::string& name) {
    GameObject* root = PopupRoot(s, parent, name);
    // Replaces the rectangle PopupRoot set up: opposite corner anchors and no size offset follow
    // the canvas at any resolution.
    RectOf(*root).Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    return root;
}

GameObject* BuildPlayerLevelPopUp(Scene& s, GameObject* parent) {
    GameObject* root = CanvasPopupRoot(s, parent, "PlayerLevelPopUp");
    // The component has to exist before the rows are built, because ChangeRow writes straight into
    // its fields.
    auto* popup = root->AddComponent<PlayerLevelPopUpComponent>();
    GameObject* bg = PopupBackground(s, root, {860, 1080}, "popup_bg_green");
    TitleRibbon(s, bg, 470, "Level up!");
    MakeImage(s, bg, "Flare", "flare", {0, 210}, {420, 420})->raycastTarget = false;
    MakeImage(s, bg, "Hero", "hero_portrait", {0, 210}, {250, 250})->raycastTarget = false;
    MakeText(s, bg, "Text", "Your hero is stronger now!", {0, 20}, {760, 80}, 48, Ink, true);
    // The rows are 120 high and 135 apart, so 15 units lie between them. The second ends at -295
    // and the button begins at -330, so a third row would need the layout moved.
    ChangeRow(s, bg, "LevelRow", "icon_xp", "Level", -100, popup->oldLevel, popup->newLevel);
    ChangeRow(s, bg, "HealthRow", "icon_health", "Health", -235, popup->oldHealth, popup->newHealth);
    // No click action is attached at this point; the item popup's button has the same name, so a
    // rename should cover both.
    MakeButton(s, bg, "ButtonClose", "btn_green", {0, -400}, {440, 140}, "Great!");
    return root;
}

// One side of the comparison: a card with the item's icon, its name and its damage or armour.
GameObject* ItemCard(Scene& s, GameObject* bg, const std::string& name, const std::string& caption, float x,
                     const std::string& cardSprite, Ref<Image>& icon, Ref<Text>& itemName,
                     Ref<Image>& damageIcon, Ref<Image>& armorIcon, Ref<Text>& value) {
    // Cards are 340 wide and centred at -215 and 215, so they end at -45 and 45. The 90 units
    // between them are exactly the width of the arrow.
    GameObject* card = Box(s, bg, name, {x, 40}, {340, 520});
    MakeImage(s, card, "CardBg", cardSprite, {0, 0}, {340, 520}, Color::Hex(0xf6e2b8))->raycastTarget = false;
    MakeText(s, card, "Caption", caption, {0, 210}, {300, 60}, 40, Ink, true);
    // A stand-by picture until the popup sets the real item's icon. Items differ in shape, so the
    // aspect ratio is kept inside the square.
    icon = MakeImage(s, card, "Icon", "MAZ/Images/Items/weapon_00", {0, 50}, {220, 220});
    icon->preserveAspect = true;
    itemName = MakeText(s, card, "Name", "", {0, -100}, {320, 60}, 36, Ink, true);
    // The damage and armour icons share one place, since an item shows one kind of value. Both are
    // handed to the popup; leaving both visible would draw one over the other.
    damageIcon = MakeImage(s, card, "DamageIcon", "icon_attack", {-55, -185}, {72, 72});
    armorIcon = MakeImage(s, card, "ArmorIcon", "icon_armor", {-55, -185}, {72, 72});
    value = MakeText(s, card, "Value", "0", {40, -185}, {120, 80}, 60, Ink, true, TextAnchor::MiddleLeft);
    return card;
}

GameObject* BuildItemCollectPopUp(Scene& s, GameObject* parent) {
    GameObject* root = CanvasPopupRoot(s, parent, "ItemCollectPopUp");
    // Added first for the same reason as in the level popup: the title and both cards fill its
    // fields by reference.
    auto* popup = root->AddComponent<ItemCollectPopUpComponent>();
    GameObject* bg = PopupBackground(s, root, {900, 1000}, "popup_bg_blue");
    popup->title = TitleRibbon(s, bg, 420, "New weapon!");
    // Old and new use the same card builder, so the reference arguments must keep their order:
    // icon, name, damage icon, armour icon, value. Swapping two of the same type would still
    // compile.
    ItemCard(s, bg, "Old", "Worn", -215, "panel_inner", popup->oldItemIcon, popup->oldName,
             popup->oldDamageIcon, popup->oldArmorIcon, popup->oldValue);
    ItemCard(s, bg, "New", "Found", 215, "panel_white", popup->newItemIcon, popup->newName,
             popup->newDamageIcon, popup->newArmorIcon, popup->newValue);
    MakeText(s, bg, "Arrow", "\xE2\x86\x92", {0, 90}, {90, 110}, 96, Honey, true); // →
    MakeText(s, bg, "Hint", "Your hero wears the new one.", {0, -270}, {800, 60}, 38);
    MakeButton(s, bg, "ButtonClose", "btn_green", {0, -385}, {440, 140}, "Great!");
    return root;
}

// A found item in the maze: a soft glow on the ground, the item floating above it.
GameObject* BuildItemPickup(Scene& s, GameObject* parent, const char* name) {
    GameObject* g = s.CreateObject(name, parent);
    auto* box = g->AddComponent<BoxCollider2D>();
    // A trigger, so the hero walks into the item rather than bumping against it.
    box->SetTrigger(true);
    box->SetSize({14, 14});
    kit::SpriteChild(s, g, "Shadow", "MAZ/Images/Pieces/shadow_coin", {0, -6, 0}, kGroundSortingLayer, 1.3f);
    // The builder is shared by weapons and armour and does not know which item it stands for; that
    // is settled in the configure step.
    kit::SpriteChild(s, g, "Sprite", "", {0, 3, 0}, 0, 1.3f); // a little larger than a coin
    kit::AddSound(g, "item");
    return g;
}

const CharacterItemDefinitionCollection& ItemTable() {
    // Built on the first call and then shared by all pick-ups, so the table is not made again for
    // each item. It is const, and callers get a reference that stays valid until the program ends.
    static const CharacterItemDefinitionCollection table;
    return table;
}

void ConfigureWeapon(GameObject& g, const LevelPiece& p) {
    auto* weapon = g.GetComponent<WeaponComponent>();
    // A piece without an itemId asks for weapon 0.
    weapon->weaponDefinition = ItemTable().GetWeapon(p.GetInt("itemId", 0));
    // The name uses the ID of the definition that was found, not the number written in the map.
    g.SetName("Weapon_" + std::to_string(weapon->weaponDefinition.ID));
}

void ConfigureArmor(GameObject& g, const LevelPiece& p) {
    auto* armor = g.GetComponent<ArmorComponent>();
    const int id = p.GetInt("itemId", CharacterItemDefinitionCollection::kStartChest);
    // The map gives only an id, so the slot is worked out from it. An id of no known kind counts
    // as a chest piece.
    const ItemType type = CharacterItemDefinitionCollection::KindOfId(id).value_or(ItemType::Chest);
    // GetArmor must not be asked for the Weapon kind, so a weapon's id placed on an armour piece
    // is looked up as chest armour. The id itself is passed on unchanged.
    armor->armorDefinition = ItemTable().GetArmor(type == ItemType::Weapon ? ItemType::Chest : type, id);
    // The kind becomes part of the name, so armour pieces with the same number but different kinds
    // can be told apart in the scene.
    g.SetName(std::string(ItemTypeName(armor->armorDefinition.armorType)) + "_" +
              std::to_string(armor->armorDefinition.ID));
}

GameObject* BuildPlayerManager(Scene& s, GameObject* parent) {
    GameObject* g = s.CreateObject("PlayerManager", parent);
    // The tag lets other code find the manager without holding a pointer to it.
    g->SetTag(Tags::PlayerManager);
    g->AddComponent<PlayerManager>();
    return g;
}

} // namespace

void RegisterHeroProgress() {
    // The two popups are registered without the "Maze/" prefix, and creating them needs exactly
    // these names.
    Scene::RegisterTemplate("PlayerLevelPopUp", BuildPlayerLevelPopUp);
    Scene::RegisterTemplate("ItemCollectPopUp", BuildItemCollectPopUp);
    Scene::RegisterTemplate("Maze/PlayerManager", BuildPlayerManager);
    // BuildItemPickup takes an extra name, so a lambda adapts it to the builder's two parameters.
    // The component added here is the one ConfigureWeapon fetches without a null check.
    Scene::RegisterTemplate("Maze/Weapon", [](Scene& s, GameObject* parent) {
        GameObject* g = BuildItemPickup(s, parent, "Weapon");
        g->AddComponent<WeaponComponent>();
        return g;
    });
    Scene::RegisterTemplate("Maze/Armor", [](Scene& s, GameObject* parent) {
        GameObject* g = BuildItemPickup(s, parent, "Armor");
        g->AddComponent<ArmorComponent>();
        return g;
    });
    // Template and configure function must stay paired: ConfigureArmor on a weapon object would
    // find no ArmorComponent. The player manager has no recipe here, so it is created by template
    // name.
    RegisterPieceRecipe("Weapon", {"Maze/Weapon", ConfigureWeapon});
    RegisterPieceRecipe("Armor", {"Maze/Armor", ConfigureArmor});
}

} // namespace maz::maze_templates
