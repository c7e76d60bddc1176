/*
 * Camera arithmetic without state: callers set the size first, then measure the corners, since
 * these depend on it.
 */
#include "game/screens/CameraFit.hpp"

#include "engine/render/Camera.hpp"
#include "engine/render/Graphics.hpp"

namespace maz {

void CameraFit::FitWidth(Camera& camera, float sceneWidth) {
    camera.orthographicSize = Camera::FitWidth(sceneWidth);
}

void CameraFit::ScreenWorldBounds(const Camera& camera, Vec3& screenWorldMin, Vec3& screenWorldMax) {
    screenWorldMin = camera.ScreenToWorldPoint({0, 0, 0});
    screenWorldMax = camera.ScreenToWorldPoint(
        {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()), 0});
}

float CameraFit::ClampY(float y, float sceneMinY, float sceneMaxY, float visibleHeight) {
    const float low = sceneMinY + visibleHeight * 0.5f;
    const float high = sceneMaxY - visibleHeight * 0.5f;
    // The upper bound goes first so that the lower one wins: with scene 0 to 2 and view height 4,
    // low is 2 and high 0, so y = 1 becomes 0, then 2.
    if (y > high) y = high;
    if (y < low) y = low;
    return y;
}

} // namespace maz
