#pragma once
// The match-cancel popup: give the running match up (back to the world map) or go on playing.
// Both buttons are pulsed. The title reads "Level N" with the running match's level.
#include "engine/core/Handle.hpp"
#include "ui/PopupComponent.hpp"

namespace maz {

class Button;
class Text;

class MatchCancelPopup : public PopupComponent {
    MAZ_COMPONENT(MatchCancelPopup, PopupComponent)
public:
    void Start() override;
    bool Abandon();
    bool Close();

private:
    Ref<Button> buttonCancel, buttonClose;
    Ref<Text> textTitle;
};

} // namespace maz
