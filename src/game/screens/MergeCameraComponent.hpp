#pragma once
// A camera that keeps the world map's width on screen without ever moving (the merge board's
// camera). It reads the map's bounds from the world map scene; without one set it uses the map
// that is currently built, and does nothing while there is none.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"

namespace maz {

class Camera;
class WorldMapSceneComponent;

class MergeCameraComponent : public Component {
    MAZ_COMPONENT(MergeCameraComponent, Component)
public:
    Ref<WorldMapSceneComponent> worldMapSceneComponent; // designer data
    Vec3 sceneMin, sceneMax, screenWorldMin, screenWorldMax, dragTargetPosition;
    // Kept for symmetry with the world map camera; never changed.
    bool dragging = false;
    Vec3 dragStart, dragMove, dragDelta, dragStartPosition;

    float sceneWidth() const { return sceneMax.x - sceneMin.x; }
    Vec3 screenWorldSize() const { return screenWorldMax - screenWorldMin; }

    void FitCameraToScene();
    void UpdateScreenWorldBounds();

    void Start() override;
    void Update() override;

private:
    bool ReadSceneBounds();

    Ref<Camera> _camera;
};

} // namespace maz
