#pragma once
// The upgrade button of a skill bar: a click plays the click sound, asks the bar on the button's
// parent to upgrade and redraws. The button shows the `blue` sprite.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/resources/Resources.hpp"

namespace maz {

class AudioSource;
class GameObject;
class Text;
class SkillUpgradeTarget;

class UIButtonComponent : public Component {
    MAZ_COMPONENT(UIButtonComponent, Component)
public:
    Ref<GameObject> button;
    Ref<Text> text;
    Ref<AudioSource> clickSound;
    SpritePtr green, blue;

    void Start() override;
    void UpdateButton();
    void Click();

private:
    SkillUpgradeTarget* SkillDisplay() const;
    Ref<GameObject> _bank;
};

} // namespace maz
