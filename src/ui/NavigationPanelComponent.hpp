#pragma once
// A navigation strip with a settings button ("Background.ButtonSettings", opens the settings
// popup at once). Show drops "Background" in from world Y -200 (1.5 s, out-bounce). The UI
// manager has no template for it.
#include "ui/PanelComponent.hpp"

namespace maz {

class NavigationPanelComponent : public PanelComponent {
    MAZ_COMPONENT(NavigationPanelComponent, PanelComponent)
public:
    void Start() override;
    void Show() override;
    void OnClickSettings();
};

} // namespace maz
