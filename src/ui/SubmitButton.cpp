/*
 * Keeps an enabled flag and turns it into a sprite and a label opacity, redrawing on each change
 * and once at the start.
 */
#include "ui/SubmitButton.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace maz {

void SubmitButton::SetButtonEnabled(bool enabled) {
    _mIsButtonEnabled = enabled;
    Redraw();
}

void SubmitButton::Redraw() {
    if (Image* image = gameObject().GetComponent<Image>())
        image->sprite = _mIsButtonEnabled ? imageEnabled : imageDisabled;
    // The label dims with the button.
    if (GameObject* label = gameObject().FindChild("Label"))
        if (Text* text = label->GetComponent<Text>()) text->color.a = _mIsButtonEnabled ? 1.0f : 0.55f;
}

// The base start is kept, and the redraw applies a flag set earlier.
void SubmitButton::Start() {
    Button::Start();
    Redraw();
}

} // namespace maz
