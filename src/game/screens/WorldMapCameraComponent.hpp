#pragma once
// The world map's camera: keeps the map's width on screen, follows vertical drags (one pixel moves
// the target 0.1 units, opposite to the finger) and eases toward the target, never showing space
// below the first sector or above the last. It opens at the bottom of the map.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"

namespace maz {

class Camera;
class WorldMapSceneComponent;

class WorldMapCameraComponent : public Component {
    MAZ_COMPONENT(WorldMapCameraComponent, Component)
public:
    static constexpr float DragUnitsPerPixel = 0.1f;

    Ref<WorldMapSceneComponent> worldMapSceneComponent; // set by the screen
    bool dragging = false;
    Vec3 dragStart, dragMove, dragDelta, dragStartPosition, dragTargetPosition;
    Vec3 sceneMin, sceneMax, screenWorldMin, screenWorldMax;

    float sceneWidth() const { return sceneMax.x - sceneMin.x; }
    Vec3 screenWorldSize() const { return screenWorldMax - screenWorldMin; }

    void Fit(); // what Start does: the screen calls it before the camera's first draw
    void Start() override;
    void Update() override;

private:
    void FitAndMeasure();
    void Drag();
    void MoveTowardTarget();

    Ref<Camera> _camera;
};

} // namespace maz
