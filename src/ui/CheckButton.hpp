#pragma once
// A check box: a button that toggles its checked state and draws one of four sprites (checked or
// unchecked, enabled or disabled) on its own image. A primary click runs the ordinary click
// listeners first and then toggles; a submit toggles first. A toggle calls the onChecked
// listeners; setting isButtonChecked from code only redraws.
#include "engine/resources/Resources.hpp"
#include "engine/ui/Button.hpp"

namespace maz {

class CheckButton : public Button {
    MAZ_COMPONENT(CheckButton, Button)
public:
    SpritePtr imageChecked, imageUnchecked, imageCheckedDisabled, imageUncheckedDisabled;

    bool isButtonEnabled() const { return _mIsButtonEnabled; }
    void SetButtonEnabled(bool enabled);
    bool isButtonChecked() const { return _mIsButtonChecked; }
    void SetButtonChecked(bool checked);
    ClickEvent& onChecked() { return m_OnChecked; }

    void OnPointerClick(int button) override;
    void OnSubmit() override;
    // Inverts the state and tells the listeners, unless the button is inactive or not interactable.
    void Toggle();
    void Redraw();

private:
    bool _mIsButtonEnabled = true;
    bool _mIsButtonChecked = true;
    ClickEvent m_OnChecked;
};

} // namespace maz
