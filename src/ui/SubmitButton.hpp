#pragma once
// A button that draws itself enabled or disabled. isButtonEnabled is only the look: whether the
// button takes clicks is the base button's interactable state.
#include "engine/resources/Resources.hpp"
#include "engine/ui/Button.hpp"

namespace maz {

class SubmitButton : public Button {
    MAZ_COMPONENT(SubmitButton, Button)
public:
    SpritePtr imageEnabled, imageDisabled;

    bool isButtonEnabled() const { return _mIsButtonEnabled; }
    void SetButtonEnabled(bool enabled);
    void Redraw();

    void Start() override;

private:
    bool _mIsButtonEnabled = true;
};

} // namespace maz
