#pragma once
// Base of every panel: a long-lived strip of interface that the UI manager creates once and
// screens show and hide. Show activates the panel's object (panels with a drop-in animation
// extend it); Hide deactivates it, without animation.
#include "engine/core/Component.hpp"

namespace maz {

class PanelComponent : public Component {
    MAZ_COMPONENT(PanelComponent, Component)
public:
    virtual void Show();
    void Hide();
    bool IsVisible() const;
};

} // namespace maz
