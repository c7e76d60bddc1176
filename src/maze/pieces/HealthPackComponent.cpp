/*
 * Shows the picture for the pack's size, bobs, and on the first contact with something that has a
 * rigidbody raises a class-wide event carrying that size before removing itself.
 */
#include "maze/pieces/HealthPackComponent.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/tween/Tween.hpp"
#include "maze/MazeSprites.hpp"

namespace maz {

ClassEvent<HealthPackSize>& HealthPackComponent::OnCollect() {
    static ClassEvent<HealthPackSize> e;
    return e;
}

void HealthPackComponent::Start() {
    signalType_String = HealthPackSpriteName(healthPackSize);
    if (GameObject* s = sprite.Get())
        if (auto* sr = s->GetComponent<SpriteRenderer>())
            sr->sprite = Resources::LoadSprite(kElementsFolder + signalType_String);
    // Moves the object itself and not just the sprite child, so whatever is attached to it bobs
    // too.
    Tween::MoveY(&gameObject(), transform().position().y + 2, 1).SetLoops(-1, LoopType::Yoyo);
}

void HealthPackComponent::OnTriggerEnter(GameObject& other) {
    // Anything that moves uses it up (the hero, a block); scenery that merely overlaps does not.
    if (_isCollected || !other.GetComponentInParent<Rigidbody2D>()) return;
    // Set before the event, so a contact arriving while listeners run is ignored.
    _isCollected = true;
    OnCollect().Raise(healthPackSize);
    scene().Destroy(&gameObject());
}

} // namespace maz
