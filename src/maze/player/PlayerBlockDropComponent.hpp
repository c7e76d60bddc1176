#pragma once
// The drop-block button (tag "PlayerBlockDropButton"), shown while the hero carries a block, with
// a pointer that bobs above it.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/tween/Tween.hpp"

namespace maz {

class GameObject;
class Text;

class PlayerBlockDropComponent : public Component {
    MAZ_COMPONENT(PlayerBlockDropComponent, Component)
public:
    Ref<Text> text;
    Ref<GameObject> pointer;

    void Drop();
    void ShowButton();
    void HideButton();
    bool shown() const { return _shown; }
    bool pointerBobbing() const { return _bob.IsActive(); }

    void Start() override;

private:
    void StopBob();
    TweenHandle _bob; // the one bobbing tween of the pointer
    float _pointerY = 0;
    bool _pointerYKnown = false;
    bool _shown = false;
};

} // namespace maz
