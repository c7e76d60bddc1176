#pragma once
// Zooms the maze camera: a two-finger pinch on touch devices, the mouse wheel elsewhere. The lens
// (the orthographic size of the virtual camera on the object tagged "MAZCamera") stays within
// 70-180.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace maz {

class MAZCamera;

class ZoomComponent : public Component {
    MAZ_COMPONENT(ZoomComponent, Component)
public:
    static constexpr float MouseZoomSpeed = 15.0f;
    static constexpr float TouchZoomSpeed = 0.1f;
    static constexpr float ZoomMinBound = 70.0f;
    static constexpr float ZoomMaxBound = 180.0f;

    // The maze's virtual camera; looked up by its tag until found.
    Ref<MAZCamera> matchCamera;

    // Lens size += deltaMagnitudeDiff * speed, clamped to the bounds.
    void Zoom(float deltaMagnitudeDiff, float speed);

    void Start() override;
    void Update() override;

private:
    void FindCamera();
};

} // namespace maz
