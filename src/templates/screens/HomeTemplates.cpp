// The home scene's pieces: a fruit field (picture, growth bar, fruit icon) and the companions.
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/ProgressBar.hpp"
#include "engine/ui/RectTransform.hpp"
#include "framework/utilities/GameAssets.hpp"
#include "game/home/HomeCompanionComponent.hpp"
#include "game/home/HomeFieldComponent.hpp"
#include "templates/screens/ScreenTemplateBuilders.hpp"

namespace maz {

namespace {

// A world-space image of the field's bar; bars take no taps (the field under them does).
Image* BarImage(Scene& scene, GameObject* parent, const std::string& name, const std::string& sprite,
                Vec2 pos, Vec2 size) {
    GameObject* obj = CreateUIObject(scene, name, parent);
    RectOf(*obj).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, pos);
    auto* image = obj->AddComponent<Image>();
    image->sprite = Resources::LoadSprite(sprite);
    if (image->sprite && image->sprite->HasBorder()) image->type = ImageType::Sliced;
    image->raycastTarget = false;
    return image;
}

// A field: 360 x 260 pixels at 54 per unit (about 6.7 x 4.8 units) with its bar above it.
GameObject* BuildHomeField(Scene& scene, GameObject* parent) {
    GameObject* root = scene.CreateObject("HomeField", parent);
    root->AddComponent<HomeFieldComponent>();
    root->AddComponent<BoxCollider2D>()->SetSize({6.4f, 4.6f});
    GameObject* picture = scene.CreateObject("Background", root);
    picture->AddComponent<SpriteRenderer>()->sprite =
        Resources::LoadSprite("MAZ/Images/Home/field_lemon_empty");

    GameObject* canvasObject = CreateUIObject(scene, "Canvas", root);
    canvasObject->transform().SetLocalPosition({0, 2.75f, -0.2f});
    canvasObject->AddComponent<Canvas>()->renderMode = CanvasRenderMode::WorldSpace;
    RectOf(*canvasObject).SetSizeDelta({5.6f, 1.4f});

    Image* trough =
        BarImage(scene, canvasObject, "ProgressBar", "MAZ/Images/UI/bar_bg", {0.35f, 0}, {4.4f, 0.9f});
    trough->type = ImageType::Simple; // its 9-slice corners are too large for a bar this thin
    GameObject* bar = &trough->gameObject();
    bar->AddComponent<ProgressBar>()->progress = 0;
    Image* fill =
        BarImage(scene, bar, "ProgressBarSlider", "MAZ/Images/UI/bar_fill_green", {0, 0}, {4.06f, 0.62f});
    fill->type = ImageType::Filled;
    fill->fillMethod = FillMethod::Horizontal;
    fill->SetFillAmount(0);
    BarImage(scene, bar, "ImageResource", "MAZ/Images/UI/icon_lemon", {-2.35f, 0}, {1.35f, 1.35f});
    return root;
}

GameObject* BuildCompanions(Scene& scene, GameObject* parent) {
    GameObject* root = scene.CreateObject("HomeCompanions", parent);
    struct Spot {
        int id;
        Vec3 position;
    };
    // On the lawn at the bottom of the garden, either side of the path (clear of the map tab in the
    // bottom-left corner).
    for (const Spot& spot : {Spot{1, {-3.9f, -14.4f, -1.5f}}, Spot{2, {3.9f, -14.4f, -1.5f}}}) {
        GameObject* companion =
            scene.CreateObject("Companion " + std::to_string(spot.id), spot.position, root);
        companion->AddComponent<HomeCompanionComponent>()->tamagotchiId = spot.id;
        companion->AddComponent<CircleCollider2D>()->SetRadius(2.1f);
        GameObject* picture = scene.CreateObject("Picture", companion);
        picture->AddComponent<SpriteRenderer>()->sprite =
            Resources::LoadSprite("MAZ/Images/Home/companion_" + std::to_string(spot.id));
    }
    return root;
}

} // namespace

void RegisterHomeTemplates() {
    UseGameAssets();
    Scene::RegisterTemplate("HomeField", BuildHomeField);
    Scene::RegisterTemplate("HomeCompanions", BuildCompanions);
}

} // namespace maz
