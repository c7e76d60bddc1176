/*
 * Assembles a playable scene for one map file entirely in code. The templates are registered
 * first, then come the camera, the canvas with its header, the level host, and last the match
 * object that is started. Objects are wired by plain pointers as they are made, so each must exist
 * before the one that refers to it. The map is loaded here just to read its title; the match
 * receives the path, not the loaded map.
 */
#include "templates/maze/MazeSandbox.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "framework/utilities/Tags.hpp"
#include "maze/MAZCamera.hpp"
#include "maze/MAZGameComponent.hpp"
#include "maze/MazeMatch.hpp"
#include "maze/level/LevelMap.hpp"
#include "maze/sandbox/SandboxHeaderComponent.hpp"
#include "maze/sandbox/SandboxMatchComponent.hpp"
#include "templates/maze/MazeTemplates.hpp"

namespace maz {

namespace {
// Returns the header root with both labels wired into its component. The title is fixed at build
// time, while the coin label gets no text here and is reached later through coinsText.
GameObject* BuildHeader(Scene& scene, GameObject* canvas, const std::string& titleText) {
    GameObject* root = CreateUIObject(scene, "MazeHeader", canvas);
    root->SetTag(Tags::MatchHeaderPanel);
    // The anchors span the parent's top edge, so the width of -40 is relative to it: on a canvas
    // 1080 wide the bar is 1040 wide, with 20 free on each side.
    RectOf(*root).Set({0, 1}, {1, 1}, {0.5f, 1}, {-40, 150}, {0, -20});
    auto* bg = root->AddComponent<Image>();
    bg->sprite = Resources::LoadSprite("MAZ/Images/UI/header_bg");
    bg->type = ImageType::Sliced;
    auto* header = root->AddComponent<SandboxHeaderComponent>();

    GameObject* title = CreateUIObject(scene, "Title", root);
    RectOf(*title).Set({0, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}, {0, 80}, {50, 10});
    auto* titleLabel = title->AddComponent<Text>();
    titleLabel->fontSize = 44;
    titleLabel->bold = true;
    titleLabel->alignment = TextAnchor::MiddleLeft;
    titleLabel->color = Color::Hex(0x3b2a35);
    titleLabel->SetText(titleText);
    header->title = titleLabel;

    GameObject* icon = CreateUIObject(scene, "CoinIcon", root);
    RectOf(*icon).Set({1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {80, 80}, {-290, 10});
    icon->AddComponent<Image>()->sprite = Resources::LoadSprite("MAZ/Images/UI/img_coin-bank01");

    GameObject* coins = CreateUIObject(scene, "Coins", root);
    RectOf(*coins).Set({1, 0.5f}, {1, 0.5f}, {0, 0.5f}, {220, 80}, {-240, 10});
    auto* coinsLabel = coins->AddComponent<Text>();
    coinsLabel->fontSize = 48;
    coinsLabel->bold = true;
    coinsLabel->alignment = TextAnchor::MiddleLeft;
    coinsLabel->color = Color::Hex(0x3b2a35);
    header->coinsText = coinsLabel;
    return root;
}
} // namespace

void BuildMazeSandbox(Scene& scene, const std::string& levelPath) {
    RegisterMazeTemplates();

    GameObject* camObj = scene.CreateObject("MatchCamera", {0, 0, -10});
    camObj->SetTag(Tags::MatchCamera);
    auto* cam = camObj->AddComponent<Camera>();
    cam->orthographicSize = 110;
    cam->backgroundColor = Color::Hex(0x24452b);
    cam->MakeCurrent();

    GameObject* vcam = scene.CreateObject("MAZCamera");
    vcam->SetTag(Tags::MAZCamera);
    vcam->AddComponent<MAZCamera>()->outputCamera = cam;

    GameObject* canvas = CreateUIObject(scene, "MAZCanvas");
    canvas->SetTag(Tags::MAZCanvas);
    canvas->AddComponent<Canvas>();

    std::string title = "Maze";
    LevelLoadResult peek = LoadLevelMap(levelPath);
    // A map that fails to load, or has no "title" property, keeps the title "Maze". The count
    // check must stay in front of at(), which throws for a missing key.
    if (peek.map && peek.map->properties.count("title")) title = peek.map->properties.at("title");
    BuildHeader(scene, canvas, title);

    scene.BeginBuild();
    GameObject* hostObj = scene.CreateObject("MAZGameManager");
    hostObj->SetTag(Tags::MAZGameManager);
    auto* host = hostObj->AddComponent<MAZGameComponent>();
    // The canvas is assigned between BeginBuild and EndBuild, so the host already has it when the
    // build section closes.
    host->MAZCanvas = canvas;
    scene.EndBuild();

    GameObject* matchObj = scene.CreateObject("SandboxMatch");
    auto* match = matchObj->AddComponent<SandboxMatchComponent>();
    match->host = host;
    match->levelPath = levelPath;
    // The host, the path and the match link are all in place before StartMatch, so whatever the
    // start sets off can already find them.
    SetMazeMatchOverride(match->Link());
    match->StartMatch();
}

} // namespace maz
