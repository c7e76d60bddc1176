#pragma once
// The home screen's camera: on its first frame it fits the scene's width to the screen's width and
// keeps the view inside the scene vertically.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"

namespace maz {

class Camera;
class HomeSceneComponent;

class HomeCameraComponent : public Component {
    MAZ_COMPONENT(HomeCameraComponent, Component)
public:
    Ref<HomeSceneComponent> homeSceneComponent; // set by the screen
    Vec3 sceneMin, sceneMax, screenWorldMin, screenWorldMax;

    void Fit(); // what Start does: the screen calls it before the camera's first draw
    void Start() override;

private:
    Ref<Camera> _camera;
};

} // namespace maz
