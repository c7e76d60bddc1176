#pragma once
// A match: one attempt at a world-map level. Show creates the match scene and camera from their
// templates, leaves only the match header visible and starts the match of the level's designer
// data in the match service (before the scene's first frame, so the scene sees it running). Hide
// destroys the scene and the camera; the scene's destruction ends the maze match.
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "framework/screens/AbstractScreen.hpp"
#include "game/IUIManager.hpp"
#include "game/screens/MatchSceneDefinition.hpp"

namespace maz {

class Camera;
class CommandBus;
class EventDispatcher;
class GameObject;
class MatchService;
class WorldMapService;

class MatchScreen : public AbstractScreen {
public:
    // Everything given must outlive the screen.
    MatchScreen(CommandBus& commandBus, EventDispatcher& eventDispatcher, IUIManager* uiManager,
                MatchService& matchService, const WorldMapService& worldMapService,
                MatchSceneDefinition matchSceneDefinition);

    void Show(const AbstractScreenParameters* parameters) override;
    void Update() override {}
    void Hide() override;

    void SetupMatchScene();
    void SetupMatchCamera();
    void ShowPanels();

    Ref<GameObject> matchScene;
    Ref<GameObject> matchCamera;
    Ref<Camera> camera;

private:
    void StartMatch(int level);

    MatchSceneDefinition _matchSceneDefinition;
    CommandBus& _commandBus;
    EventDispatcher& _eventDispatcher;
    InterfaceRef<IUIManager> _uiManager;
    MatchService& _matchService;
    const WorldMapService& _worldMapService;
};

} // namespace maz
