/*
 * Fits the camera to the home scene's bounds, then moves it vertically to stay within them.
 */
#include "game/home/HomeCameraComponent.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "game/home/HomeSceneComponent.hpp"
#include "game/screens/CameraFit.hpp"

namespace maz {

void HomeCameraComponent::Start() {
    Fit();
}

void HomeCameraComponent::Fit() {
    _camera = gameObject().GetComponent<Camera>();
    // Without a scene the bounds keep their earlier values.
    if (HomeSceneComponent* homeScene = homeSceneComponent.Get()) {
        sceneMin = homeScene->GetMin();
        sceneMax = homeScene->GetMax();
    }
    Camera* camera = _camera.Get();
    if (!camera) return;
    // The width is fitted first, because the visible height used for the clamp below depends on
    // it.
    CameraFit::FitWidth(*camera, sceneMax.x - sceneMin.x);
    CameraFit::ScreenWorldBounds(*camera, screenWorldMin, screenWorldMax);
    Vec3 p = transform().position();
    p.y = CameraFit::ClampY(p.y, sceneMin.y, sceneMax.y, screenWorldMax.y - screenWorldMin.y);
    transform().SetPosition(p);
}

} // namespace maz
