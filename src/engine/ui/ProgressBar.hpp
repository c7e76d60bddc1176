#pragma once
// A bar that fills its child "ProgressBarSlider" (an image) to `progress`, clamped to 0..1, every
// frame. Without the slider it draws nothing.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace maz {

class Image;

class ProgressBar : public Component {
    MAZ_COMPONENT(ProgressBar, Component)
public:
    float progress = 0.5f;

    void Start() override;
    void Update() override;
    // Writes the fill now (owners that cannot wait for the next frame).
    void Apply();

private:
    Ref<Image> _sliderImage;
};

} // namespace maz
