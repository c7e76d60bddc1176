// The lives counter, top right, and the coins counter below it; together they end 216 units from
// the top, inside the maze header's bar (250) as well as the world map's top bar (270).
#include "engine/core/Scene.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "templates/ui/UiBuild.hpp"
#include "templates/ui/UiTemplateBuilders.hpp"
#include "ui/CoinsPanelComponent.hpp"
#include "ui/HealthPanelComponent.hpp"

namespace maz {

using namespace UiBuild;

GameObject* BuildHealthPanel(Scene& scene, GameObject* parent) {
    GameObject* root = PanelRoot(scene, parent, "HealthPanel", PanelSortOrder + 5);
    root->AddComponent<HealthPanelComponent>();
    GameObject* background = CreateUIObject(scene, "Background", root);
    RectOf(*background).Set({1, 1}, {1, 1}, {1, 1}, {250, 92}, {-30, -20});
    AddImage(background, UiSprite("panel_dark"));
    MakeImage(scene, background, "Image", "icon_health", {-70, 0}, {86, 86})->raycastTarget = false;
    MakeText(scene, background, "Text", "0", {45, 0}, {130, 84}, 54, Color::White(), true,
             TextAnchor::MiddleLeft);
    return root;
}

GameObject* BuildCoinsPanel(Scene& scene, GameObject* parent) {
    GameObject* root = PanelRoot(scene, parent, "CoinsPanel", PanelSortOrder + 5);
    root->AddComponent<CoinsPanelComponent>();
    GameObject* background = CreateUIObject(scene, "Background", root);
    RectOf(*background).Set({1, 1}, {1, 1}, {1, 1}, {300, 92}, {-30, -124});
    AddImage(background, UiSprite("panel_dark"));
    MakeImage(scene, background, "Image", "icon_coins", {-95, 0}, {82, 82})->raycastTarget = false;
    MakeText(scene, background, "Text", "0", {40, 0}, {190, 84}, 54, Color::White(), true,
             TextAnchor::MiddleLeft);
    return root;
}

} // namespace maz
