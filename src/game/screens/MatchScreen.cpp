/*
 * Turns a level number into a running match with its own scene and camera. Show builds the scene,
 * then the camera that links to it, then switches the panels, and only then passes the level's
 * goals and rewards to the match service. The scene component reacts to the outcome through the
 * bus and dispatcher it is given here.
 */
#include "game/screens/MatchScreen.hpp"

#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/platform/Log.hpp"
#include "engine/render/Camera.hpp"
#include "framework/screens/MatchScreenParameters.hpp"
#include "game/IUIManager.hpp"
#include "game/screens/MatchCameraComponent.hpp"
#include "game/screens/MatchSceneComponent.hpp"
#include "game/services/MatchService.hpp"
#include "game/services/WorldMapService.hpp"

namespace maz {

namespace {
// A missing template is logged and gives null; the set-up methods then return early and the rest
// of Show still runs.
GameObject* InstantiateTemplate(const std::string& name) {
    if (!Scene::HasTemplate(name)) {
        Log::Error("match screen: no template \"" + name + "\"");
        return nullptr;
    }
    return Scene::Current()->Instantiate(name);
}
} // namespace

MatchScreen::MatchScreen(CommandBus& commandBus, EventDispatcher& eventDispatcher, IUIManager* uiManager,
                         MatchService& matchService, const WorldMapService& worldMapService,
                         MatchSceneDefinition matchSceneDefinition)
    : _matchSceneDefinition(std::move(matchSceneDefinition)), _commandBus(commandBus),
      _eventDispatcher(eventDispatcher), _uiManager(uiManager), _matchService(matchService),
      _worldMapService(worldMapService) {}

void MatchScreen::Show(const AbstractScreenParameters* parameters) {
    SetupMatchScene();
    SetupMatchCamera();
    ShowPanels();
    // The cast gives null both for null parameters and for parameters of another type. The scene,
    // camera and header are then shown, but no match is started.
    const auto* matchParameters = dynamic_cast<const MatchScreenParameters*>(parameters);
    if (!matchParameters) return;
    StartMatch(matchParameters->level);
}

void MatchScreen::SetupMatchScene() {
    GameObject* scene = InstantiateTemplate(_matchSceneDefinition.matchSceneTemplate);
    matchScene = scene;
    if (!scene) return;
    if (auto* component = scene->GetComponent<MatchSceneComponent>()) {
        // Filled in before the component's first frame, so its SetUp finds them set and does not
        // take the GameManager's instead.
        component->commandBus = &_commandBus;
        component->eventDispatcher = &_eventDispatcher;
        component->matchService = &_matchService;
        component->uiManager = _uiManager;
    }
}

void MatchScreen::SetupMatchCamera() {
    GameObject* cameraObject = InstantiateTemplate(_matchSceneDefinition.matchCameraTemplate);
    matchCamera = cameraObject;
    if (!cameraObject) return;
    // The marker is added in code, so the camera template needs only a Camera. MatchSceneComponent
    // later finds the camera by this marker, so it must be in place before the scene's first
    // frame.
    auto* marker = cameraObject->AddComponent<MatchCameraComponent>();
    if (GameObject* scene = matchScene.Get())
        marker->matchSceneComponent = scene->GetComponent<MatchSceneComponent>();
    Camera* cameraComponent = cameraObject->GetComponent<Camera>();
    camera = cameraComponent;
    if (cameraComponent) cameraComponent->MakeCurrent();
}

void MatchScreen::ShowPanels() {
    IUIManager* ui = _uiManager.Get();
    if (!ui) return;
    // Hiding comes first; the other way round the header would be hidden too.
    ui->HideAllPanels();
    ui->ShowPanel(PanelId::MatchHeader);
}

void MatchScreen::StartMatch(int level) {
    // A level without a definition starts nothing and leaves the service untouched.
    const WorldMapLevelDefinition* definition = _worldMapService.GetLevelDefinition(level);
    if (!definition) return;
    std::vector<MatchGoal> goals;
    // Goals and rewards are built anew, so the match never shares the definition's lists. A goal
    // with amount 5 becomes MatchGoal(goalId, 0, 5).
    for (const WorldMapLevelGoal& goal : definition->goals)
        goals.emplace_back(goal.goalId, 0, goal.amount);
    std::vector<MatchReward> rewards;
    for (const WorldMapLevelReward& reward : definition->rewards)
        rewards.emplace_back(reward.rewardId, reward.amount);
    _matchService.StartMatch(MatchData(definition->level, definition->maxTurns, definition->maxVideos,
                                       std::move(goals), std::move(rewards)));
}

void MatchScreen::Hide() {
    // Either object may be null if its template was missing. Destroying the scene object also ends
    // the event subscriptions, through the component's OnDestroy.
    for (GameObject* obj : {matchScene.Get(), matchCamera.Get()})
        if (obj) obj->scene().Destroy(obj);
    matchScene.Reset();
    matchCamera.Reset();
    camera.Reset();
}

} // namespace maz
