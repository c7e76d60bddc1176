#pragma once
// Mouse-wheel zoom for a plain orthographic camera on the same object: scrolling forward zooms in.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace maz {

class Camera;

class PanZoom : public Component {
    MAZ_COMPONENT(PanZoom, Component)
public:
    float zoomOutMin = 1.0f;
    float zoomOutMax = 200.0f;
    Ref<Camera> c;

    // Orthographic size = clamp(size - increment, zoomOutMin, zoomOutMax).
    void zoom(float increment);

    void Awake() override;
    void Update() override;
};

} // namespace maz
