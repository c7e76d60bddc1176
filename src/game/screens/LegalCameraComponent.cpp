/*
 * Fits the camera in a fixed chain: picture bounds, then view size, then screen corners, then
 * vertical position. Each step reads what the one before it stored, so the order matters.
 */
#include "game/screens/LegalCameraComponent.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "game/screens/CameraFit.hpp"
#include "game/screens/LegalSceneComponent.hpp"

namespace maz {

void LegalCameraComponent::Start() {
    Fit();
}

void LegalCameraComponent::Fit() {
    _camera = gameObject().GetComponent<Camera>();
    if (LegalSceneComponent* legalScene = legalSceneComponent.Get()) {
        sceneMin = legalScene->GetMin();
        sceneMax = legalScene->GetMax();
    }
    FitCameraToScene();
    UpdateScreenWorldBounds();
    UpdatePosition();
}

void LegalCameraComponent::FitCameraToScene() {
    if (Camera* camera = _camera.Get()) CameraFit::FitWidth(*camera, sceneWidth());
}

void LegalCameraComponent::UpdateScreenWorldBounds() {
    if (Camera* camera = _camera.Get()) CameraFit::ScreenWorldBounds(*camera, screenWorldMin, screenWorldMax);
}

// Only y changes. The corners were measured before this move and are not measured again, but the
// clamp uses just their difference, the visible height.
void LegalCameraComponent::UpdatePosition() {
    Vec3 p = transform().position();
    p.y = CameraFit::ClampY(p.y, sceneMin.y, sceneMax.y, screenWorldSize().y);
    transform().SetPosition(p);
}

} // namespace maz
