#pragma once
// The maze's stick on the UI canvas: the background jumps to where the finger goes down; every
// physics step the hero moves by the stick, or by the keyboard (arrows, WASD, script "stick")
// while no finger drags it. A press on a button of the maze itself (the reset control) is the
// button's: the stick stays where it is and does not cover it. A stick at rest over such a button
// fades to a ghost so the button and its label show through.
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
    void LateUpdate() override;
    static constexpr float GhostAlpha = 0.2f;
    void OnPointerPress(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnPointerRelease(const PointerEventData& e) override;

private:
    bool OverAMazeButton() const;
    bool _pressIsAButtons = false; // the current press went to a maze button
};

} // namespace maz
