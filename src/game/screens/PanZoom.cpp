/*
 * Feeds the wheel axis into the camera size each frame: size 5 and increment 0.5 give 4.5. A size
 * outside the limits is pulled back even without scrolling.
 */
#include "game/screens/PanZoom.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"

namespace maz {

void PanZoom::Awake() {
    c = gameObject().GetComponent<Camera>();
}

void PanZoom::Update() {
    zoom(Input::GetAxis("Mouse ScrollWheel"));
}

void PanZoom::zoom(float increment) {
    if (Camera* camera = c.Get())
        camera->orthographicSize = Clamp(camera->orthographicSize - increment, zoomOutMin, zoomOutMax);
}

} // namespace maz
