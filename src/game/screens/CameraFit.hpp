#pragma once
// The fitting every scene camera of the screens shares: the scene's width fills the screen's
// width, the screen corners in the world, and the vertical clamp that keeps the view inside the
// scene.
#include "engine/core/Math.hpp"

namespace maz {

class Camera;

namespace CameraFit {
// Orthographic size = scene width / screen width * 0.5 * screen height (pixels).
void FitWidth(Camera& camera, float sceneWidth);
// The world points of screen pixels (0, 0) and (width, height).
void ScreenWorldBounds(const Camera& camera, Vec3& screenWorldMin, Vec3& screenWorldMax);
// y clamped to [sceneMinY + h/2, sceneMaxY - h/2] with h the visible height. When the scene is
// lower than the view the lower bound wins.
float ClampY(float y, float sceneMinY, float sceneMaxY, float visibleHeight);
} // namespace CameraFit

} // namespace maz
