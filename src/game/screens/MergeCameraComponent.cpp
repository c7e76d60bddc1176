/*
 * Refits the camera to the map on each frame, so a change in the map's bounds or the screen size
 * is followed without any event. Bounds are read first, then the size is set, then the corners are
 * measured with that size.
 */
#include "game/screens/MergeCameraComponent.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Camera.hpp"
#include "game/screens/CameraFit.hpp"
#include "game/screens/WorldMapSceneComponent.hpp"

namespace maz {

bool MergeCameraComponent::ReadSceneBounds() {
    // The search repeats while the reference is empty, so a map built after this camera is still
    // picked up.
    if (!worldMapSceneComponent) worldMapSceneComponent = scene().FindObjectOfType<WorldMapSceneComponent>();
    WorldMapSceneComponent* map = worldMapSceneComponent.Get();
    if (!map) return false;
    sceneMin = map->GetMin();
    sceneMax = map->GetMax();
    return true;
}

void MergeCameraComponent::Start() {
    _camera = gameObject().GetComponent<Camera>();
    dragTargetPosition = transform().position();
    // Without a map the camera keeps its present size; Update tries again.
    if (!ReadSceneBounds()) return;
    FitCameraToScene();
    UpdateScreenWorldBounds();
}

void MergeCameraComponent::Update() {
    if (!ReadSceneBounds()) return;
    FitCameraToScene();
    UpdateScreenWorldBounds();
}

void MergeCameraComponent::FitCameraToScene() {
    if (Camera* camera = _camera.Get()) CameraFit::FitWidth(*camera, sceneWidth());
}

void MergeCameraComponent::UpdateScreenWorldBounds() {
    if (Camera* camera = _camera.Get()) CameraFit::ScreenWorldBounds(*camera, screenWorldMin, screenWorldMax);
}

} // namespace maz
