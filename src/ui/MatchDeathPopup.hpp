#pragma once
// The death popup: the hero's health ran out. "Try again" builds the level afresh (as the maze's
// reset control does) and the match goes on; "Give up" cancels the match as the cancel popup does.
// The title reads "Level N" with the running match's level.
#include "engine/core/Handle.hpp"
#include "ui/PopupComponent.hpp"

namespace maz {

class Button;
class Text;

class MatchDeathPopup : public PopupComponent {
    MAZ_COMPONENT(MatchDeathPopup, PopupComponent)
public:
    void Start() override;
    bool TryAgain();
    bool GiveUp();

private:
    Ref<Button> buttonRetry, buttonCancel;
    Ref<Text> textTitle;
};

} // namespace maz
