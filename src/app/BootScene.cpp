#include "app/BootScene.hpp"
#include "fight/DungeonManager.hpp"
#include "fight/FightManager.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneLoader.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "fight/PlayerManager.hpp"
#include "framework/utilities/Tags.hpp"
#include "game/GameManager.hpp"
#include "game/screens/GameScreens.hpp"
#include "maze/MAZGameComponent.hpp"
#include "maze/MAZManager.hpp"
#include "skills/missions/DailyMissionManager.hpp"
#include "templates/game/GameTemplates.hpp"
#include "templates/maze/MazeTemplates.hpp"
#include "templates/merge/MergeTemplates.hpp"
#include "templates/screens/ScreenTemplates.hpp"
#include "templates/ui/UiTemplates.hpp"

namespace maz {

namespace {

constexpr const char* kBootBackground = "MAZ/Images/Legal/legal_bg";

GameObject* Named(Scene& scene, const char* name, std::string_view tag) {
    GameObject* g = scene.CreateObject(name);
    if (!tag.empty()) g->SetTag(tag);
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
    RegisterScreenTemplates();
    RegisterMazeTemplates();
    RegisterMergeTemplates();
    if (!options.levelOverride.empty()) MAZManager::SetNextLevelOverride(options.levelOverride);

    scene.BeginBuild();
    // Cameras first: the main camera draws the screens; the merge and dungeon views switch on later.
    GameObject* mainCam = scene.CreateObject("Main Camera", Vec3{0, 0, -10});
    mainCam->SetTag(Tags::MainCamera);
    AddCamera(mainCam, 17.78f, 0, true)->MakeCurrent();
    // The merge board and the dungeon are drawn over the view below them.
    AddCamera(Named(scene, "MergeCamera", Tags::MergeCamera), 10, 2, false)->clearFlags =
        CameraClear::DepthOnly;
    AddCamera(Named(scene, "DungeonCamera", Tags::DungeonCamera), 10, 3, false)->clearFlags =
        CameraClear::DepthOnly;

    // Shown until the start-up is through.
    GameObject* background = scene.CreateObject("SceneBackground", Vec3{0, 0, 50});
    if (SpritePtr bg = Resources::LoadSprite(kBootBackground)) {
        auto* sr = background->AddComponent<SpriteRenderer>();
        sr->sprite = bg;
    }

    // Managers the maze host finds by name when it is created.
    Named(scene, "FightManager", Tags::FightManager)->AddComponent<FightManager>();
    Named(scene, "DungeonManager", Tags::DungeonManager)->AddComponent<DungeonManager>();
    Named(scene, "DailyMissionManager", Tags::DailyMissionManager)->AddComponent<DailyMissionManager>();
    Named(scene, "PlayerManager", Tags::PlayerManager)->AddComponent<PlayerManager>();

    GameObject* canvasObj = CreateUIObject(scene, "MAZCanvas");
    canvasObj->SetTag(Tags::MAZCanvas);
    canvasObj->AddComponent<Canvas>();

    // The long-lived maze host, after the managers it finds by name.
    GameObject* host = Named(scene, "MAZGameManager", Tags::MAZGameManager);
    host->AddComponent<MAZGameComponent>()->MAZCanvas = canvasObj;

    GameObject* gmObj = Named(scene, "GameManager", Tags::GameManager);
    auto* gm = gmObj->AddComponent<GameManager>();
    gm->sdks = options.sdks;
    gm->ShowWorldMap = true;
    gm->screenFactory = CreateGameScreens;
    auto* music = gmObj->AddComponent<AudioSource>(AudioClip::LoadMusic("music_loop"), true, true);
    music->volume = 0.6f;
    scene.EndBuild();
}

void RegisterGameScenes(const BootOptions& options) {
    RegisterUiTemplates();
    // The first scene: a camera and the loading screen, which loads "Game" (the sprites first).
    SceneLoader::RegisterScene("Loading",
                               {[](Scene& scene) {
                                    GameObject* cam = scene.CreateObject("LoadingCamera", Vec3{0, 0, -10});
                                    auto* c = cam->AddComponent<Camera>();
                                    c->backgroundColor = Color::Hex(0xf6ecd9);
                                    c->MakeCurrent();
                                    scene.Instantiate("LoadingScreen");
                                },
                                {}});
    // Only the art the first frame of the game shows is loaded behind the loading screen; every
    // screen loads the rest of its own art when it is built (decoding all of it up front took most
    // of the start-up and kept every picture in memory for the whole run).
    SceneLoader::RegisterScene("Game", {[options](Scene& scene) { BuildBootScene(scene, options); },
                                        [] { return std::vector<std::string>{kBootBackground}; }});
}

} // namespace maz
