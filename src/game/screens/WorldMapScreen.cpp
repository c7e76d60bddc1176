/*
 * Builds the world map when shown, turns taps on open levels into a popup command, and tears the
 * map down when hidden. The order in Show matters: the camera is fitted to the map's corners, so
 * the map comes first, and the home controls look up the camera to tell it how much of the top
 * they cover. Update keeps one pressed level between frames, and a release counts only if that
 * press has survived. The camera scrolls by itself and asks this screen whether a popup blocks it.
 */
#include "game/screens/WorldMapScreen.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/ui/RectTransform.hpp"
#include "framework/messaging/CommandBus.hpp"
#include "game/IUIManager.hpp"
#include "game/PopupMessages.hpp"
#include "game/screens/InputHelper.hpp"
#include "game/screens/MainCamera.hpp"
#include "game/screens/WorldMapCameraComponent.hpp"
#include "game/screens/WorldMapLevelComponent.hpp"
#include "game/screens/WorldMapSceneComponent.hpp"
#include "game/services/WorldMapService.hpp"

#include <algorithm>

namespace maz {

WorldMapScreen::WorldMapScreen(CommandBus& commandBus, AssetCatalogue assetCatalogue,
                               const WorldMapDefinition& worldMapDefinition,
                               const WorldMapLevelCollection& worldMapLevelCollection,
                               const WorldMapService& worldMapService, IUIManager* uiManager)
    : _commandBus(commandBus), _worldMapAssetCatalogue(std::move(assetCatalogue)),
      _worldMapDefinition(worldMapDefinition), _worldMapLevelCollection(worldMapLevelCollection),
      _worldMapService(worldMapService), _uiManager(uiManager) {}

void WorldMapScreen::Show(const AbstractScreenParameters* /*parameters*/) {
    SetupWorldMap();
    SetupWorldMapCamera();
    ShowPanels();
    SetupHomeControls();
}

void WorldMapScreen::SetupWorldMap() {
    Scene& scene = *Scene::Current();
    GameObject* map = scene.CreateObject("WorldMap");
    auto* component = map->AddComponent<WorldMapSceneComponent>();
    // The map keeps pointers to this screen's members, including its own copy of the catalogue, so
    // the screen has to stay alive until the map is destroyed.
    component->worldMapDefinition = &_worldMapDefinition;
    component->worldMapLevelCollection = &_worldMapLevelCollection;
    component->worldMapAssetCatalogue = &_worldMapAssetCatalogue;
    component->worldMapService = &_worldMapService;
    worldMap = map;
}

void WorldMapScreen::SetupWorldMapCamera() {
    Scene& scene = *Scene::Current();
    GameObject* cameraObject = scene.CreateObject("WorldMapCamera", Vec3{0, 0, -10});
    auto* cameraComponent = cameraObject->AddComponent<Camera>();
    cameraComponent->orthographicSize = 1;
    auto* fitter = cameraObject->AddComponent<WorldMapCameraComponent>();
    // Captures this, so the camera object must not be updated after the screen is gone.
    fitter->inputBlocked = [this] { return IsPopupOpen(); };
    // Must be set before Fit, which reads the map's corners through it to set the width and the
    // lowest position.
    if (GameObject* map = worldMap.Get())
        fitter->worldMapSceneComponent = map->GetComponent<WorldMapSceneComponent>();
    fitter->Fit(); // before its first draw
    cameraComponent->MakeCurrent();
    worldMapCamera = cameraObject;
    camera = cameraComponent;
}

void WorldMapScreen::ShowPanels() {
    IUIManager* ui = _uiManager.Get();
    if (!ui) return;
    // Everything is hidden first, so only the panels named below remain from here on.
    ui->HideAllPanels();
    ui->ShowPanel(PanelId::Coins);
    ui->ShowPanel(PanelId::Health);
    ui->ShowPanel(PanelId::Navigation);
    ui->ShowPanel(PanelId::MatchFooter);
}

void WorldMapScreen::SetupHomeControls() {
    if (!Scene::HasTemplate(HomeControlsTemplate)) return;
    homeControls = Scene::Current()->Instantiate(HomeControlsTemplate);
    GameObject* cam = worldMapCamera.Get();
    auto* fitter = cam ? cam->GetComponent<WorldMapCameraComponent>() : nullptr;
    GameObject* controls = homeControls.Get();
    if (!fitter || !controls) return;
    // Held as a Ref and looked up on each call: if the bar is destroyed or inactive, the covered
    // height becomes 0 and the camera's extra room at the top goes away.
    Ref<GameObject> bar = controls->FindChild("TopBar");
    fitter->coveredAtTop = [bar] {
        GameObject* b = bar.Get();
        return b && b->activeInHierarchy() ? RectOf(*b).screenRect().h : 0.0f;
    };
}

bool WorldMapScreen::IsPopupOpen() const {
    IUIManager* ui = _uiManager.Get();
    return ui && ui->IsAnyPopupVisible();
}

// Two percent of the screen height, but at least 10 pixels: a height of 1000 gives 20, while 400
// would give 8 and is raised to 10.
float WorldMapScreen::TapSlopPixels() {
    return std::max(10.0f, 0.02f * static_cast<float>(Screen::Height()));
}

void WorldMapScreen::Update() {
    // A level opens when a press on it is let go without having become a drag (a drag scrolls
    // the map instead), and never under an open popup.
    if (IsPopupOpen()) {
        // Forgets the press as well, so letting go after the popup closes cannot open a level
        // pressed before it appeared.
        _pressedLevel = 0;
        return;
    }
    const Vec2 pointer = Input::mousePosition();
    if (Input::GetMouseButtonDown(0)) {
        // Each new press starts clean; a press on the interface, on empty map or on a locked level
        // leaves 0, and its release does nothing.
        _pressedLevel = 0;
        if (InputHelper::IsPointerOverUI()) return;
        WorldMapLevelComponent* marker = PickWorldMapLevelComponent(pointer);
        if (marker && _worldMapService.IsLevelUnlocked(marker->level)) {
            _pressedLevel = marker->level;
            _pressedAt = pointer;
        }
        return;
    }
    if (_pressedLevel == 0) return;
    // Tested before the release, so a quick swipe that ends in this same frame still counts as a
    // drag. Once the limit is passed the press is lost, even if the pointer comes back.
    if (Vec2::Distance(pointer, _pressedAt) > TapSlopPixels()) {
        _pressedLevel = 0; // became a drag
        return;
    }
    if (!Input::GetMouseButtonUp(0)) return;
    const int level = _pressedLevel;
    // Cleared before the dispatch, so one press sends at most one command.
    _pressedLevel = 0;
    // The map may have moved under a still pointer since the press, so the marker is picked again
    // and must be the same level.
    WorldMapLevelComponent* marker = PickWorldMapLevelComponent(pointer);
    if (marker && marker->level == level) _commandBus.Dispatch(ShowPlayLevelPopupCommand(level));
}

WorldMapLevelComponent* WorldMapScreen::PickWorldMapLevelComponent(Vec2 screenPosition) const {
    const Camera* cam = camera.Get();
    if (!cam) return nullptr;
    const Vec3 world = cam->ScreenToWorldPoint({screenPosition.x, screenPosition.y, 0});
    // The hit object itself must carry the marker component; a collider on anything else gives
    // nullptr.
    Collider2D* hit = cam->scene().System<PhysicsWorld>().OverlapPoint(world.xy());
    return hit ? hit->gameObject().GetComponent<WorldMapLevelComponent>() : nullptr;
}

void WorldMapScreen::Hide() {
    // Another camera is made current before the map's own camera is destroyed below.
    MainCamera::MakeCurrent();
    // An object that was never created or is already gone yields null and is skipped, so Hide also
    // works after a partial Show.
    for (GameObject* obj : {worldMap.Get(), worldMapCamera.Get(), homeControls.Get()})
        if (obj) obj->scene().Destroy(obj);
    worldMap.Reset();
    worldMapCamera.Reset();
    homeControls.Reset();
    camera.Reset();
}

} // namespace maz
