/*
 * Passes a hit on the hero to the slider on the direct parent; without a parent or a
 * SliderComponent there, the hit has no effect.
 */
#include "maze/pieces/SliderSpriteComponent.hpp"

#include "engine/core/GameObject.hpp"
#include "framework/utilities/Tags.hpp"
#include "maze/pieces/SliderComponent.hpp"

namespace maz {

void SliderSpriteComponent::OnCollisionEnter(GameObject& other) {
    if (!other.CompareTag(Tags::Player)) return;
    if (GameObject* p = gameObject().parent())
        if (auto* slider = p->GetComponent<SliderComponent>()) slider->SliderDamage();
}

} // namespace maz
