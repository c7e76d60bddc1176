/*
 * Runs the home screen between Show and Hide. Show creates the scene object, a camera fitted to it
 * and the controls; Update advances the fields and turns a press into a harvest or a companion
 * popup; Hide destroys the created objects and empties their handles. A harvest passes from
 * HomeFieldService to the command bus twice, first as items for the inventory, then as a flying
 * fruit effect between two screen points.
 */
#include "game/home/HomeScreen.hpp"

#include "engine/core/Scene.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/render/Camera.hpp"
#include "framework/currency/CurrencyId.hpp"
#include "framework/inventory/InventoryMessages.hpp"
#include "framework/messaging/CommandBus.hpp"
#include "framework/messaging/LoginBonusMessages.hpp"
#include "game/EffectMessages.hpp"
#include "game/GameManager.hpp"
#include "game/IUIManager.hpp"
#include "game/home/HomeCameraComponent.hpp"
#include "game/home/HomeCompanionComponent.hpp"
#include "game/home/HomeFieldComponent.hpp"
#include "game/home/HomeFieldDefinition.hpp"
#include "game/home/HomeFieldService.hpp"
#include "game/home/HomeFruitCounterComponent.hpp"
#include "game/home/HomeSceneComponent.hpp"
#include "game/home/TamagotchiMessages.hpp"
#include "game/screens/InputHelper.hpp"
#include "game/screens/MainCamera.hpp"
#include "game/services/LoginBonusService.hpp"

namespace maz {

HomeScreen::HomeScreen(CommandBus& commandBus, AssetCatalogue assetCatalogue,
                       const HomeSceneDefinition& homeSceneDefinition, HomeFieldService& homeFieldService,
                       const LoginBonusService& loginBonusService, IUIManager* uiManager)
    : _commandBus(commandBus), _homeSceneAssetCatalogue(std::move(assetCatalogue)),
      _homeSceneDefinition(homeSceneDefinition), _homeFieldService(homeFieldService),
      _loginBonusService(loginBonusService), _uiManager(uiManager) {}

void HomeScreen::Show(const AbstractScreenParameters* /*parameters*/) {
    Scene& scene = *Scene::Current();
    GameObject* sceneObject = scene.CreateObject("HomeScene");
    auto* sceneComponent = sceneObject->AddComponent<HomeSceneComponent>();
    // These pointers must be in place before the component's Start runs on its first frame,
    // because Start reads the definition and passes the service and dispatcher on to the fields.
    sceneComponent->homeSceneAssets = &_homeSceneAssetCatalogue;
    sceneComponent->homeSceneDefinition = &_homeSceneDefinition;
    sceneComponent->homeFieldService = &_homeFieldService;
    sceneComponent->eventDispatcher = _eventDispatcher;
    homeScene = sceneObject;

    GameObject* cameraObject = scene.CreateObject("HomeCamera", Vec3{0, 0, -10});
    auto* cameraComponent = cameraObject->AddComponent<Camera>();
    cameraComponent->orthographicSize = 1;
    auto* fitter = cameraObject->AddComponent<HomeCameraComponent>();
    fitter->homeSceneComponent = sceneComponent;
    fitter->Fit(); // before its first draw
    cameraComponent->MakeCurrent();
    homeCamera = cameraObject;
    camera = cameraComponent;

    // The UI manager may be null. Then no panel is touched here and Update skips its popup check.
    if (IUIManager* ui = _uiManager.Get()) {
        ui->HideAllPanels();
        ui->ShowPanel(PanelId::Coins);
        ui->ShowPanel(PanelId::Health);
        ui->ShowPanel(PanelId::Navigation);
    }
    // If the template is missing the handle stays empty, CounterPosition finds no counter and
    // harvested fruit fly to HarvestTarget.
    if (Scene::HasTemplate(WorldMapControlsTemplate))
        worldMapControls = scene.Instantiate(WorldMapControlsTemplate);

    if (_loginBonusService.IsLoginBonusAvailable()) _commandBus.Dispatch(ShowLoginBonusPopupCommand());
}

void HomeScreen::Update() {
    // Comes before the early returns, so fields go on ripening behind an open popup and on frames
    // without a press.
    _homeFieldService.Update();
    if (IUIManager* ui = _uiManager.Get(); ui && ui->IsAnyPopupVisible()) return;
    if (!Input::GetMouseButtonDown(0)) return;
    // The controls lie over the garden: a press on them is theirs.
    if (InputHelper::IsPointerOverUI()) return;
    const Vec2 pointer = Input::mousePosition();
    // Both picks test the same hit object, so trying fields first matters only for an object that
    // carries both components. A field without a definition still uses up the press.
    if (auto* field = PickHomeObject<HomeFieldComponent>(pointer)) {
        if (field->fieldDefinition) HarvestFieldAction(field->fieldDefinition->fieldId);
    } else if (auto* companion = PickHomeObject<HomeCompanionComponent>(pointer)) {
        _commandBus.Dispatch(ShowTamagotchiPopupCommand(companion->tamagotchiId));
    }
}

GameObject* HomeScreen::PickObject(Vec2 screenPosition) const {
    const Camera* cam = camera.Get();
    if (!cam) return nullptr;
    const Vec3 world = cam->ScreenToWorldPoint({screenPosition.x, screenPosition.y, 0});
    // The ray reports the collider that holds its start point first (at distance 0); a collider
    // further down the ray is not under the finger.
    const RaycastHit2D hit = cam->scene().System<PhysicsWorld>().Raycast(world.xy(), {0, -1});
    return hit && hit.distance <= 0.0f ? hit.object : nullptr;
}

Vec3 HomeScreen::ScreenPointOfScene(Vec3 scenePoint) const {
    const GameObject* sceneObject = homeScene.Get();
    const Camera* cam = camera.Get();
    if (!sceneObject || !cam) return {};
    // Scene points are local to the scene object, so they go to world space first and then through
    // the camera to the screen. The depth is dropped because the result is a flat screen position.
    const Vec3 screen = cam->WorldToScreenPoint(sceneObject->transform().TransformPoint(scenePoint));
    return {screen.x, screen.y, 0};
}

std::optional<Vec3> HomeScreen::CounterPosition(int itemId) const {
    const GameObject* controls = worldMapControls.Get();
    if (!controls) return std::nullopt;
    // The first counter with a matching id wins. An empty result tells the caller to choose
    // another target.
    for (auto* counter : controls->GetComponentsInChildren<HomeFruitCounterComponent>())
        if (counter->itemId == itemId) return counter->IconScreenPosition();
    return std::nullopt;
}

void HomeScreen::HarvestFieldAction(int fieldId) {
    // A returned quantity means the field is already growing again, so the items must be granted
    // below or the harvest is lost.
    const std::optional<ItemQuantity> quantity = _homeFieldService.HarvestHomeField(fieldId);
    if (!quantity) return;
    // Sent before the effect, so the granting of items does not wait for the flight.
    _commandBus.Dispatch(AddItemCommand(quantity->itemId, quantity->amount));
    const HomeFieldDefinition* definition =
        _homeSceneDefinition.homeFieldDefinitionCollection.FindById(fieldId);
    const Vec3 start =
        definition
            ? ScreenPointOfScene({definition->position.x, definition->position.y, definition->position.z})
            : Vec3{};
    // Both candidates are screen positions. The fallback argument is computed even when a counter
    // is found, which only costs time since ScreenPointOfScene changes nothing.
    const Vec3 end = CounterPosition(quantity->itemId).value_or(ScreenPointOfScene(HarvestTarget));
    _commandBus.Dispatch(SpawnResourceEffectCommand(static_cast<ResourceId>(quantity->itemId),
                                                    quantity->amount, start, end, 5));
}

void HomeScreen::Hide() {
    // Switches cameras before the home camera's object is destroyed below.
    MainCamera::MakeCurrent();
    for (GameObject* obj : {homeScene.Get(), homeCamera.Get(), worldMapControls.Get()})
        if (obj) obj->scene().Destroy(obj);
    // With empty handles, picking and position lookups take their null paths until the next Show.
    homeScene.Reset();
    homeCamera.Reset();
    worldMapControls.Reset();
    camera.Reset();
}

} // namespace maz
