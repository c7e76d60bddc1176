#pragma once
// Drawing the UI through Graphics.
//   DrawScreenCanvases: every active screen-space canvas in sort order; the app calls it after
//   the cameras have drawn the scene.
//   DrawWorldCanvases: the world-space canvases a camera sees (its culling mask has the canvas's
//   layer, or the canvas names it as worldCamera), for the renderer's camera pass.
#include "engine/core/Math.hpp"

#include <vector>

namespace maz {

class Camera;
class Canvas;
class Graphic;
class Graphics;
class Scene;

void DrawScreenCanvases(Scene& scene, Graphics& graphics);
void DrawWorldCanvases(Scene& scene, Graphics& graphics, const Camera& camera);
// Both: the screen-space ones after each enabled camera's world-space ones.
void DrawCanvases(Scene& scene, Graphics& graphics);

// The draw order the event system hit-tests in reverse: each entry is one canvas (a root, or a
// nested canvas with its own sort order) with its graphics in hierarchy order.
struct CanvasBatch {
    Canvas* canvas = nullptr;
    int sortingOrder = 0;
    std::vector<Graphic*> graphics;
};
std::vector<CanvasBatch> CollectScreenBatches(Scene& scene);
std::vector<CanvasBatch> CollectWorldBatches(Scene& scene);

} // namespace maz
