#include "app/BootScene.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/ui/Canvas.hpp"
#include "game/GameManager.hpp"
#include "templates/game/GameTemplates.hpp"
#include "templates/ui/UiTemplates.hpp"

namespace maz {

namespace {

GameObject* Named(Scene& scene, const char* name, const char* tag) {
    GameObject* g = scene.CreateObject(name);
    if (tag) g->SetTag(tag);
    return g;
}

Camera* AddCamera(GameObject* g, float size, float depth, bool enabled) {
    auto* cam = g->AddComponent<Camera>();
    cam->orthographicSize = size;
    cam->depth = depth;
    cam->SetEnabled(enabled);
    return cam;
}

} // namespace

void BuildBootScene(Scene& scene, const BootOptions& options) {
    RegisterGameTemplates();
    RegisterUiTemplates();

    scene.BeginBuild();
    // Cameras first: the main camera draws the screens; the merge and dungeon views switch on later.
    GameObject* mainCam = scene.CreateObject("Main Camera", Vec3{0, 0, -10});
    mainCam->SetTag("MainCamera");
    AddCamera(mainCam, 17.78f, 0, true)->MakeCurrent();
    AddCamera(Named(scene, "MergeCamera", "MergeCamera"), 10, 2, false);
    AddCamera(Named(scene, "DungeonCamera", "DungeonCamera"), 10, 3, false);

    // Shown until the start-up is through.
    GameObject* background = scene.CreateObject("SceneBackground", Vec3{0, 0, 50});
    if (SpritePtr bg = Resources::LoadSprite("MAZ/Images/Legal/legal_bg")) {
        auto* sr = background->AddComponent<SpriteRenderer>();
        sr->sprite = bg;
    }

    // Managers the maze host finds by name when it is created.
    Named(scene, "FightManager", "FightManager");
    Named(scene, "DungeonManager", "DungeonManager");
    Named(scene, "DailyMissionManager", "DailyMissionManager");
    Named(scene, "PlayerManager", "PlayerManager");

    GameObject* canvasObj = Named(scene, "MAZCanvas", "MAZCanvas");
    canvasObj->AddComponent<Canvas>();

    GameObject* gmObj = Named(scene, "GameManager", "GameManager");
    auto* gm = gmObj->AddComponent<GameManager>();
    gm->sdks = options.sdks;
    gm->ShowWorldMap = true;
    auto* music = gmObj->AddComponent<AudioSource>(AudioClip::LoadMusic("music_loop"), true, true);
    music->volume = 0.6f;
    scene.EndBuild();
}

} // namespace maz
