/*
 * Passes a click on a skill bar's button to whichever component of the parent object implements
 * SkillUpgradeTarget.
 */
#include "ui/UIButtonComponent.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/Image.hpp"
#include "framework/utilities/Tags.hpp"
#include "ui/SkillUpgradeTarget.hpp"

namespace maz {

void UIButtonComponent::Start() {
    _bank = scene().FindWithTag(Tags::Bank);
    UpdateButton();
}

// The interface is not a Component, so each component of the parent is tested with dynamic_cast.
// The first match wins; null means no upgrade is asked for.
SkillUpgradeTarget* UIButtonComponent::SkillDisplay() const {
    GameObject* parent = gameObject().parent();
    if (!parent) return nullptr;
    for (size_t i = 0; i < parent->componentCount(); ++i)
        if (auto* target = dynamic_cast<SkillUpgradeTarget*>(parent->componentAt(i))) return target;
    return nullptr;
}

void UIButtonComponent::UpdateButton() {
    // An unset button reference means the component sits on the button itself.
    GameObject* obj = button ? button.Get() : &gameObject();
    if (Image* image = obj->GetComponent<Image>()) image->sprite = blue;
}

void UIButtonComponent::Click() {
    if (AudioSource* sound = clickSound.Get()) sound->Play();
    if (SkillUpgradeTarget* bar = SkillDisplay()) bar->OnUpgrade();
    UpdateButton();
}

} // namespace maz
