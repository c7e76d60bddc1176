#pragma once
// A pressable button picture in the maze: the pressed picture while held, with its click sound.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace maz {

class GameObject;

class ButtonComponent : public Component {
    MAZ_COMPONENT(ButtonComponent, Component)
public:
    Ref<GameObject> normalButton;
    Ref<GameObject> pressedButton;

    void MouseDownAnimation();
    void MouseUpAnimation();

    void Start() override;
    void OnPointerDown() override { MouseDownAnimation(); }
    void OnPointerUp() override { MouseUpAnimation(); }
};

} // namespace maz
