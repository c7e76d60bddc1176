/*
 * Keeps a checked and an enabled flag and shows their combination as one of four sprites on its
 * own image. Clicks and submits both end in Toggle.
 */
#include "ui/CheckButton.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Image.hpp"

namespace maz {

void CheckButton::SetButtonEnabled(bool enabled) {
    _mIsButtonEnabled = enabled;
    Redraw();
}

void CheckButton::SetButtonChecked(bool checked) {
    _mIsButtonChecked = checked;
    Redraw();
}

void CheckButton::Redraw() {
    Image* image = gameObject().GetComponent<Image>();
    // Without an image the flags still change; only the drawing is skipped.
    if (!image) return;
    if (_mIsButtonEnabled)
        image->sprite = _mIsButtonChecked ? imageChecked : imageUnchecked;
    else
        image->sprite = _mIsButtonChecked ? imageCheckedDisabled : imageUncheckedDisabled;
}

void CheckButton::OnPointerClick(int button) {
    Button::OnPointerClick(button);
    if (button == 0) Toggle();
}

void CheckButton::OnSubmit() {
    Toggle();
    Button::OnSubmit();
}

void CheckButton::Toggle() {
    // The enabled flag only selects the sprite and is not tested here.
    if (!isActiveAndEnabled() || !interactable()) return;
    _mIsButtonChecked = !_mIsButtonChecked;
    Redraw();
    // Called last, so a listener reads the new state.
    m_OnChecked.Invoke();
}

} // namespace maz
