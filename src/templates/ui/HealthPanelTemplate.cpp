// The lives counter, top right, and the coins counter below it.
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
    RectOf(*background).Set({1, 1}, {1, 1}, {1, 1}, {250, 104}, {-30, -26});
    AddImage(background, UiSprite("panel_dark"));
    MakeImage(scene, background, "Image", "icon_health", {-70, 0}, {96, 96})->raycastTarget = false;
    MakeText(scene, background, "Text", "0", {45, 0}, {130, 90}, 58, Color::White(), true,
             TextAnchor::MiddleLeft);
    return root;
}

GameObject* BuildCoinsPanel(Scene& scene, GameObject* parent) {
    GameObject* root = PanelRoot(scene, parent, "CoinsPanel", PanelSortOrder + 5);
    root->AddComponent<CoinsPanelComponent>();
    GameObject* background = CreateUIObject(scene, "Background", root);
    RectOf(*background).Set({1, 1}, {1, 1}, {1, 1}, {300, 104}, {-30, -144});
    AddImage(background, UiSprite("panel_dark"));
    MakeImage(scene, background, "Image", "icon_coins", {-95, 0}, {90, 90})->raycastTarget = false;
    MakeText(scene, background, "Text", "0", {40, 0}, {190, 90}, 58, Color::White(), true,
             TextAnchor::MiddleLeft);
    return root;
}

} // namespace maz
