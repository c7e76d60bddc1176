// The hero's progression: "PlayerLevelPopUp" (level-up), and the player manager on an object
// named and tagged "PlayerManager" ("Maze/PlayerManager").
#include "engine/core/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "fight/PlayerLevelPopUpComponent.hpp"
#include "fight/PlayerManager.hpp"
#include "framework/utilities/Tags.hpp"
#include "templates/maze/MazeTemplates.hpp"
#include "templates/ui/UiBuild.hpp"

namespace maz::maze_templates {

using namespace UiBuild;

namespace {

// One "before -> after" row: an icon, the label, the old value, an arrow, the new value.
void ChangeRow(Scene& s, GameObject* panel, const std::string& name, const std::string& icon,
               const std::string& label, float y, Ref<Text>& oldValue, Ref<Text>& newValue) {
    GameObject* row = Box(s, panel, name, {0, y}, {700, 120});
    MakeImage(s, row, "RowBg", "panel_inner", {0, 0}, {700, 120}, Color::Hex(0xf6e2b8))->raycastTarget =
        false;
    MakeImage(s, row, "Icon", icon, {-280, 0}, {90, 90})->raycastTarget = false;
    MakeText(s, row, "Label", label, {-130, 0}, {200, 80}, 44, Ink, false, TextAnchor::MiddleLeft);
    oldValue = MakeText(s, row, "Old", "0", {70, 0}, {150, 90}, 56, Ink, true);
    MakeText(s, row, "Arrow", "\xE2\x86\x92", {160, 0}, {60, 90}, 56, Honey, true); // →
    newValue = MakeText(s, row, "New", "0", {260, 0}, {150, 90}, 60, Color::Hex(0x2e8a3a), true);
}

GameObject* BuildPlayerLevelPopUp(Scene& s, GameObject* parent) {
    GameObject* root = PopupRoot(s, parent, "PlayerLevelPopUp");
    auto* popup = root->AddComponent<PlayerLevelPopUpComponent>();
    GameObject* bg = PopupBackground(s, root, {860, 1080}, "popup_bg_green");
    TitleRibbon(s, bg, 470, "Level up!");
    MakeImage(s, bg, "Flare", "flare", {0, 210}, {420, 420})->raycastTarget = false;
    MakeImage(s, bg, "Hero", "hero_portrait", {0, 210}, {250, 250})->raycastTarget = false;
    MakeText(s, bg, "Text", "Your hero is stronger now!", {0, 20}, {760, 80}, 48, Ink, true);
    ChangeRow(s, bg, "LevelRow", "icon_xp", "Level", -100, popup->oldLevel, popup->newLevel);
    ChangeRow(s, bg, "HealthRow", "icon_health", "Health", -235, popup->oldHealth, popup->newHealth);
    MakeButton(s, bg, "ButtonClose", "btn_green", {0, -400}, {440, 140}, "Great!");
    return root;
}

GameObject* BuildPlayerManager(Scene& s, GameObject* parent) {
    GameObject* g = s.CreateObject("PlayerManager", parent);
    g->SetTag(Tags::PlayerManager);
    g->AddComponent<PlayerManager>();
    return g;
}

} // namespace

void RegisterHeroProgress() {
    Scene::RegisterTemplate("PlayerLevelPopUp", BuildPlayerLevelPopUp);
    Scene::RegisterTemplate("Maze/PlayerManager", BuildPlayerManager);
}

} // namespace maz::maze_templates
