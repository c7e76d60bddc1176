#pragma once
// The consent popup: one check box covers the privacy policy and the terms of service; the submit
// button (pulsed, only while the box is checked) confirms both and moves on: to the home screen,
// or, with ShowWorldMap, to the world map and, on the very first launch, straight into level 1.
// The legal text's links open in the browser.
#include "engine/core/Handle.hpp"
#include "ui/PopupComponent.hpp"

namespace maz {

class CheckButton;
class SubmitButton;

class LegalPopupComponent : public PopupComponent {
    MAZ_COMPONENT(LegalPopupComponent, PopupComponent)
public:
    static constexpr const char* FirstLaunchKey = "FirstLaunch";

    bool ShowWorldMap = true; // designer flag: where to go after consent

    void Start() override;
    void OnChecked();
    bool Submit();

private:
    Ref<CheckButton> buttonChecked;
    Ref<SubmitButton> buttonSubmit;
};

} // namespace maz
