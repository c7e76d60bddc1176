#pragma once
// The back key (Input::kBackKey: the phone's back button) and the desktop's Escape do what the
// way-back button on the screen does:
//   - with a popup open: the top popup's (the one opened last) "Background.ButtonClose" ("Play on" on the
//   match-cancel
//     popup, the cross on the play-level, settings and companion popups). A popup without one
//     (consent, rewards, match over, login bonus, level-up) keeps the key from doing anything, so
//     no reward is ever skipped.
//   - with no popup open: the match header's "ButtonCancel" while it shows (it opens the
//     match-cancel popup); elsewhere (the world map, the home screen) the back key is the
//     system's own back (SystemBack: the phone takes the app to the background) and Escape does
//     nothing.
// The button is clicked as a tap clicks it, so its press pulse and its rules apply.
// Sits on the UIManager's object.
#include "engine/core/Component.hpp"

namespace maz {

class Button;

class BackKeyComponent : public Component {
    MAZ_COMPONENT(BackKeyComponent, Component)
public:
    void Update() override;
    // The button the back key clicks now, nullptr when it does nothing.
    Button* Target() const;
};

} // namespace maz
