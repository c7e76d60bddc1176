// The world map's pieces: the level marker, the props and the drifting clouds.
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TextMesh.hpp"
#include "engine/resources/Resources.hpp"
#include "framework/utilities/GameAssets.hpp"
#include "game/screens/MovingArrowComponent.hpp"
#include "game/screens/WorldMapCloudComponent.hpp"
#include "game/screens/WorldMapLevelComponent.hpp"
#include "templates/screens/ScreenTemplateBuilders.hpp"

namespace maz {

namespace {

SpritePtr MapSprite(const std::string& name) {
    return Resources::LoadSprite("MAZ/Images/WorldMap/" + name);
}

// Returns the renderer so that a caller can adjust it further, as the clouds do with their tint.
SpriteRenderer* AddSprite(GameObject* obj, const std::string& name) {
    auto* renderer = obj->AddComponent<SpriteRenderer>();
    renderer->sprite = MapSprite(name);
    return renderer;
}

// The marker (160 px, about 3 units): the disc with its number, three stars along its lower rim and
// the arrow bobbing over it. Locked until its component says otherwise.
GameObject* BuildLevelMarker(Scene& scene, GameObject* parent) {
    GameObject* root = scene.CreateObject("WorldMapLevel", parent);
    AddSprite(root, "marker_locked");
    // A radius of 1.45 makes a 2.9-unit circle, just inside the marker's width.
    root->AddComponent<CircleCollider2D>()->SetRadius(1.45f);
    auto* marker = root->AddComponent<WorldMapLevelComponent>();
    marker->spriteLocked = MapSprite("marker_locked");
    marker->spriteUnlocked = MapSprite("marker_unlocked");
    marker->spriteFinished = MapSprite("marker_finished");
    // The chained assignment loads the sprite once and gives the same pointer to all three stars.
    marker->spriteStar1Locked = marker->spriteStar2Locked = marker->spriteStar3Locked =
        MapSprite("star_empty");
    marker->spriteStar1Unlocked = marker->spriteStar2Unlocked = marker->spriteStar3Unlocked =
        MapSprite("star");

    // Smaller z is nearer the camera, so the offsets set the layering. Measured from the root:
    // disc 0, stars -0.05, shade -0.1 + 0.02 = -0.08, number -0.1, arrow -0.2. The shade is a
    // child of the number and follows it when it moves.
    GameObject* text = scene.CreateObject("TextLevel", Vec3{0, -0.05f, -0.1f}, root);
    auto* label = text->AddComponent<TextMesh>();
    label->text = "0";
    label->fontSize = 1.15f;
    label->bold = true;
    label->color = Color::White();
    // A soft dark copy under the number keeps it readable on every marker colour.
    GameObject* shade = scene.CreateObject("Shade", Vec3{0.06f, -0.07f, 0.02f}, text);
    auto* shadeText = shade->AddComponent<TextMesh>();
    shadeText->fontSize = 1.15f;
    shadeText->bold = true;
    shadeText->color = Color::Hex(0x3b2a35, 0.55f);

    GameObject* stars = scene.CreateObject("Canvas", Vec3{0, -1.35f, -0.05f}, root);
    // The middle star hangs 0.22 lower than the outer two, so the row follows the disc's curve:
    // from the root, the stars sit at y -1.25, -1.47 and -1.25.
    const float xs[3] = {-0.95f, 0.0f, 0.95f};
    const float ys[3] = {0.1f, -0.12f, 0.1f};
    for (int i = 0; i < 3; ++i) {
        GameObject* star = scene.CreateObject("Star" + std::to_string(i + 1), Vec3{xs[i], ys[i], 0}, stars);
        AddSprite(star, "star_empty");
    }

    GameObject* arrow = scene.CreateObject("MovingArrow", Vec3{0, 1.45f, -0.2f}, root);
    AddSprite(arrow, "moving_arrow");
    arrow->AddComponent<MovingArrowComponent>();
    // The arrow starts hidden; the marker keeps a pointer to it so that it can be switched on
    // later.
    arrow->SetActive(false);
    marker->arrow = arrow;
    return root;
}

void RegisterProp(const std::string& name) {
    // The name is captured by value because the registry runs this builder after RegisterProp has
    // returned, when a reference would dangle.
    Scene::RegisterTemplate("WorldMapProp_" + name, [name](Scene& scene, GameObject* parent) {
        GameObject* prop = scene.CreateObject("WorldMapProp_" + name, parent);
        AddSprite(prop, "prop_" + name);
        return prop;
    });
}

void RegisterCloud(const std::string& name, const std::string& sprite, float speed) {
    Scene::RegisterTemplate("WorldMapCloud_" + name, [name, sprite, speed](Scene& scene, GameObject* parent) {
        GameObject* cloud = scene.CreateObject("WorldMapCloud_" + name, parent);
        AddSprite(cloud, sprite)->color = Color{1, 1, 1, 0.85f};
        auto* drift = cloud->AddComponent<WorldMapCloudComponent>();
        drift->speed = speed;
        // A cloud is about 8 units wide: it leaves the 20-unit view before it wraps.
        drift->minX = -14.5f;
        // At x = 14.5 a cloud's inner edge is at about 14.5 - 4 = 10.5, past the view's edge at
        // 10, so the wrap happens out of sight. A wider cloud or view needs wider limits.
        drift->maxX = 14.5f;
        return cloud;
    });
}

} // namespace

void RegisterWorldMapTemplates() {
    UseGameAssets();
    Scene::RegisterTemplate("WorldMapLevel", BuildLevelMarker);
    // Each entry serves as both template suffix and picture name: "bush" registers
    // "WorldMapProp_bush" and loads "prop_bush".
    for (const char* prop : {"tree_round", "tree_pine", "tree_autumn", "bush", "rock", "flowers", "house",
                             "windmill", "well", "signpost", "fence", "pond"})
        RegisterProp(prop);
    // The opposite signs make the two clouds drift in opposite directions, at different paces.
    RegisterCloud("east", "cloud_1", 0.35f);
    RegisterCloud("west", "cloud_2", -0.25f);
}

} // namespace maz
