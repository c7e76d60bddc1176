#pragma once
// The maze's stick on the UI canvas: the background jumps to where the finger goes down; every
// physics step the hero moves by the stick, or by the keyboard (arrows, WASD, script "stick")
// while no finger drags it.
#include "engine/core/Handle.hpp"
#include "maze/player/Joystick.hpp"

namespace maz {

class PlayerComponent;

class FixedJoystick : public Joystick {
    MAZ_COMPONENT(FixedJoystick, Joystick)
public:
    Ref<PlayerComponent> _player;
    bool isActive = false;

    void Init(PlayerComponent* player);
    // The stick's direction, or the keyboard's when the stick is idle.
    Vec2 CurrentDirection() const;

    void Start() override;
    void FixedUpdate() override;
    void OnPointerPress(const PointerEventData& e) override;
};

} // namespace maz
