/*
 * Turns pinch or wheel movement into a change of the camera's orthographic size. Update repeats
 * the camera lookup until it succeeds, reads one kind of input and passes a signed amount to Zoom,
 * which does nothing without a camera.
 */
#include "maze/ZoomComponent.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/input/Input.hpp"
#include "framework/utilities/Tags.hpp"
#include "maze/MAZCamera.hpp"

namespace maz {

void ZoomComponent::FindCamera() {
    if (matchCamera) return;
    if (GameObject* obj = scene().FindWithTag(Tags::MAZCamera)) matchCamera = obj->GetComponent<MAZCamera>();
}

void ZoomComponent::Start() {
    FindCamera();
}

void ZoomComponent::Update() {
    FindCamera();
    if (Input::touchSupported()) {
        if (Input::touchCount() != 2) return;
        const Touch a = Input::GetTouch(0);
        const Touch b = Input::GetTouch(1);
        // Subtracting the deltas restores the previous finger positions. Spreading from 100 to 150
        // gives -50, times 0.1 is -5, so the view narrows.
        const float before = Vec2::Distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
        const float now = Vec2::Distance(a.position, b.position);
        Zoom(before - now, TouchZoomSpeed);
    } else {
        Zoom(Input::GetAxis("Mouse ScrollWheel"), MouseZoomSpeed);
    }
}

void ZoomComponent::Zoom(float deltaMagnitudeDiff, float speed) {
    MAZCamera* camera = matchCamera.Get();
    if (!camera) return;
    camera->orthographicSize =
        Clamp(camera->orthographicSize + deltaMagnitudeDiff * speed, ZoomMinBound, ZoomMaxBound);
}

} // namespace maz
