#pragma once
// The hero's level-up popup, created by the player manager under the maze canvas: the old and
// new level and maximum health. It slides in; its close button ("Background.ButtonClose") slides
// it out and destroys it, once however often it is tapped.
#include "engine/core/Handle.hpp"
#include "ui/PopupComponent.hpp"

namespace maz {

class Text;

class PlayerLevelPopUpComponent : public PopupComponent {
    MAZ_COMPONENT(PlayerLevelPopUpComponent, PopupComponent)
public:
    // Designer references into the template.
    Ref<Text> oldLevel, newLevel, oldHealth, newHealth;

    void Init(int oldlev, int newlev, int oldhealth, int newhealth);
    void Start() override;
    // False when it already closed.
    bool Close();

private:
    bool _closed = false;
};

} // namespace maz
