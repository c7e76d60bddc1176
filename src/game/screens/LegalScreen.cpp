/*
 * Swaps the view to the legal picture and back. Show clears the panels, requests the popup, then
 * builds the scene and its camera, in that order because the camera is fitted to the scene. Hide
 * returns the view to the main camera and destroys both objects.
 */
#include "game/screens/LegalScreen.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/platform/Log.hpp"
#include "engine/render/Camera.hpp"
#include "framework/legal/LegalMessages.hpp"
#include "framework/messaging/CommandBus.hpp"
#include "game/IUIManager.hpp"
#include "game/screens/LegalCameraComponent.hpp"
#include "game/screens/LegalSceneComponent.hpp"
#include "game/screens/MainCamera.hpp"

namespace maz {

LegalScreen::LegalScreen(CommandBus& commandBus, IUIManager* uiManager, const LegalService* legalService,
                         std::string templateLegalScene)
    : _commandBus(commandBus), _uiManager(uiManager), _legalService(legalService),
      _templateLegalScene(std::move(templateLegalScene)) {}

void LegalScreen::Show(const AbstractScreenParameters* /*parameters*/) {
    // Panels are hidden before the popup is requested, so this call cannot affect the new popup.
    if (IUIManager* ui = _uiManager.Get()) ui->HideAllPanels();
    _commandBus.Dispatch(ShowLegalPopupCommand());
    SetupScene();
    SetupCamera();
}

void LegalScreen::SetupScene() {
    // Without the template legalScene is not set, but Show still goes on to create the camera.
    if (!Scene::HasTemplate(_templateLegalScene)) {
        Log::Error("legal screen: no template \"" + _templateLegalScene + "\"");
        return;
    }
    GameObject* scene = Scene::Current()->Instantiate(_templateLegalScene);
    scene->transform().SetPosition({0, 0, 0});
    legalScene = scene;
}

void LegalScreen::SetupCamera() {
    // Ten units in front of the picture, which SetupScene puts at z = 0.
    GameObject* cameraObject = Scene::Current()->CreateObject("LegalCamera", Vec3{0, 0, -10});
    auto* cameraComponent = cameraObject->AddComponent<Camera>();
    cameraComponent->orthographicSize = 1;
    auto* fitter = cameraObject->AddComponent<LegalCameraComponent>();
    // The fitter needs the scene before Fit runs, as it reads the picture's bounds from it.
    if (GameObject* scene = legalScene.Get())
        fitter->legalSceneComponent = scene->GetComponent<LegalSceneComponent>();
    fitter->Fit(); // fitted before it first draws: a size-1 view would blow the picture up 17 times
    cameraComponent->MakeCurrent();
    legalCamera = cameraObject;
    camera = cameraComponent;
}

void LegalScreen::Hide() {
    // The main camera takes over before the legal camera is destroyed.
    MainCamera::MakeCurrent();
    for (GameObject* obj : {legalScene.Get(), legalCamera.Get()})
        if (obj) obj->scene().Destroy(obj);
    legalScene.Reset();
    legalCamera.Reset();
    camera.Reset();
}

} // namespace maz
