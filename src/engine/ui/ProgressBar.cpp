/*
 * Finds the slider image in Start and hands it the clamped progress on each Update; until it is
 * found, Apply does nothing.
 */
#include "engine/ui/ProgressBar.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Image.hpp"

namespace maz {

void ProgressBar::Start() {
    if (GameObject* slider = gameObject().FindChild("ProgressBarSlider"))
        _sliderImage = slider->GetComponent<Image>();
}

void ProgressBar::Update() {
    Apply();
}

void ProgressBar::Apply() {
    if (Image* image = _sliderImage.Get()) image->SetFillAmount(Clamp01(progress));
}

} // namespace maz
