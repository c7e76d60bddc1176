#pragma once
// The reset control in a level: the first press asks "sure?", the second rebuilds the level.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace maz {

class GameObject;
class MAZManager;
class SpriteRenderer;
class TextMesh;

class ResetButtonComponent : public Component {
    MAZ_COMPONENT(ResetButtonComponent, Component)
public:
    int _clickCounter = 0;
    Ref<TextMesh> reset;
    Ref<TextMesh> sure;
    Ref<SpriteRenderer> picture; // "reset", then "reset_sure" after the first press
    Ref<MAZManager> _MAZManager;

    void ResetLevel();

    void Start() override;
    void OnPointerDown() override;

private:
    void ShowSure(bool on);
};

} // namespace maz
