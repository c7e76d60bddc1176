#pragma once
// The home screen: the garden with its fruit fields and companions. Fields grow while it is shown;
// a tap on a ripe field harvests it into the inventory with flying fruit, a tap on a companion
// opens its popup. The login bonus popup opens here when a bonus is waiting.
#include <optional>

#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"
#include "framework/screens/AbstractScreen.hpp"
#include "framework/utilities/AssetCatalogue.hpp"
#include "game/IUIManager.hpp"

namespace maz {

class Camera;
class CommandBus;
class EventDispatcher;
class GameObject;
class HomeFieldService;
class LoginBonusService;
struct HomeSceneDefinition;

class HomeScreen : public AbstractScreen {
public:
    // Where the harvested fruit fly to when the screen has no fruit counter: a point of the home
    // scene.
    static constexpr Vec3 HarvestTarget{3.2f, 2.77f, -1.0f};
    // The template of the control that leads back to the world map (nothing when missing).
    static constexpr const char* WorldMapControlsTemplate = "HomeWorldMapControls";

    // Everything given by reference must outlive the screen; the catalogue is copied.
    HomeScreen(CommandBus& commandBus, AssetCatalogue assetCatalogue,
               const HomeSceneDefinition& homeSceneDefinition, HomeFieldService& homeFieldService,
               const LoginBonusService& loginBonusService, IUIManager* uiManager);

    // The fields' state events come from here (the GameManager's when not set).
    void SetEventDispatcher(EventDispatcher* dispatcher) { _eventDispatcher = dispatcher; }

    void Show(const AbstractScreenParameters* parameters) override;
    void Update() override;
    void Hide() override;

    // Only a ripe field yields: its fruit go to the inventory and fly across the screen. A tap on
    // a growing field does nothing.
    void HarvestFieldAction(int fieldId);
    // The component T on the object whose collider lies under a screen point, or nullptr.
    template <class T>
    T* PickHomeObject(Vec2 screenPosition) const {
        GameObject* hit = PickObject(screenPosition);
        return hit ? hit->template GetComponent<T>() : nullptr;
    }

    Ref<GameObject> homeScene;
    Ref<GameObject> homeCamera;
    Ref<Camera> camera;
    Ref<GameObject> worldMapControls;

private:
    GameObject* PickObject(Vec2 screenPosition) const;
    Vec3 ScreenPointOfScene(Vec3 scenePoint) const;
    std::optional<Vec3> CounterPosition(int itemId) const;

    CommandBus& _commandBus;
    AssetCatalogue _homeSceneAssetCatalogue; // carried, not read
    const HomeSceneDefinition& _homeSceneDefinition;
    HomeFieldService& _homeFieldService;
    const LoginBonusService& _loginBonusService;
    InterfaceRef<IUIManager> _uiManager;
    EventDispatcher* _eventDispatcher = nullptr;
};

} // namespace maz
