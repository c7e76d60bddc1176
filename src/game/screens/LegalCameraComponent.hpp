#pragma once
// The legal screen's camera: fits the picture's width to the screen's width and keeps the view
// inside the picture vertically, once, when the screen makes it (before its first draw) and again
// on its first frame.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"

namespace maz {

class Camera;
class LegalSceneComponent;

class LegalCameraComponent : public Component {
    MAZ_COMPONENT(LegalCameraComponent, Component)
public:
    Ref<LegalSceneComponent> legalSceneComponent; // set by the screen
    Vec3 sceneMin, sceneMax, screenWorldMin, screenWorldMax;

    float sceneWidth() const { return sceneMax.x - sceneMin.x; }
    Vec3 screenWorldSize() const { return screenWorldMax - screenWorldMin; }

    void Fit(); // what Start does: the screen calls it before the camera's first draw
    void FitCameraToScene();
    void UpdateScreenWorldBounds();
    void UpdatePosition();

    void Start() override;

private:
    Ref<Camera> _camera;
};

} // namespace maz
