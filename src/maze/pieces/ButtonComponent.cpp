/*
 * Swaps two objects to show the button as normal or pressed, starting at normal; pressing also
 * plays a sound if the object has an AudioSource.
 */
#include "maze/pieces/ButtonComponent.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"

namespace maz {

namespace {
void Show(const Ref<GameObject>& g, bool on) {
    // A reference that yields null is skipped, so either picture may be absent.
    if (GameObject* o = g.Get()) o->SetActive(on);
}
} // namespace

void ButtonComponent::Start() {
    Show(normalButton, true);
    Show(pressedButton, false);
}

void ButtonComponent::MouseDownAnimation() {
    Show(pressedButton, true);
    Show(normalButton, false);
    if (auto* audio = gameObject().GetComponent<AudioSource>()) audio->Play();
}

void ButtonComponent::MouseUpAnimation() {
    Show(normalButton, true);
    Show(pressedButton, false);
}

} // namespace maz
