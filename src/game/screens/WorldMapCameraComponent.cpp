#include "game/screens/WorldMapCameraComponent.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"
#include "game/screens/CameraFit.hpp"
#include "game/screens/WorldMapSceneComponent.hpp"

namespace maz {

void WorldMapCameraComponent::Start() {
    Fit();
}

void WorldMapCameraComponent::Fit() {
    _camera = gameObject().GetComponent<Camera>();
    if (WorldMapSceneComponent* map = worldMapSceneComponent.Get()) {
        sceneMin = map->GetMin();
        sceneMax = map->GetMax();
    }
    // Start from the map's lowest point: the first clamp then lifts the view to the bottom edge
    // whatever the screen's shape (a view shorter than a sector would otherwise open mid-sector).
    Vec3 p = transform().position();
    p.y = sceneMin.y;
    dragTargetPosition = p;
    FitAndMeasure();
    p.y = CameraFit::ClampY(p.y, sceneMin.y, sceneMax.y, screenWorldSize().y); // as the first frame ends
    transform().SetPosition(p);
}

void WorldMapCameraComponent::Update() {
    FitAndMeasure();
    Drag();
    MoveTowardTarget();
}

void WorldMapCameraComponent::FitAndMeasure() {
    Camera* camera = _camera.Get();
    if (!camera) return;
    CameraFit::FitWidth(*camera, sceneWidth());
    CameraFit::ScreenWorldBounds(*camera, screenWorldMin, screenWorldMax);
}

void WorldMapCameraComponent::Drag() {
    const Vec3 pointer{0, Input::mousePosition().y, 0};
    if (Input::GetMouseButtonDown(0)) {
        dragStart = dragMove = pointer;
        dragDelta = {};
        dragging = true;
        dragStartPosition = transform().position();
    } else if (Input::GetMouseButtonUp(0)) {
        dragging = false;
    } else if (Input::GetMouseButton(0)) {
        dragMove = pointer;
        dragDelta = dragMove - dragStart;
        dragTargetPosition = dragStartPosition - dragDelta * DragUnitsPerPixel;
    }
}

void WorldMapCameraComponent::MoveTowardTarget() {
    const float t = Clamp01(scene().time().deltaTime);
    const Vec3 current = transform().position();
    Vec3 next = current + (dragTargetPosition - current) * t;
    next.y = CameraFit::ClampY(next.y, sceneMin.y, sceneMax.y, screenWorldSize().y);
    transform().SetPosition(next);
}

} // namespace maz
