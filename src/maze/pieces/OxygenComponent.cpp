/*
 * Shows the picture for its size, floats up and down, and on the hero's first contact raises the
 * size to listeners and is destroyed without delay.
 */
#include "maze/pieces/OxygenComponent.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/tween/Tween.hpp"
#include "maze/MazeSprites.hpp"

namespace maz {

ClassEvent<OxygenPackSize>& OxygenComponent::OnCollect() {
    static ClassEvent<OxygenPackSize> e;
    return e;
}

void OxygenComponent::Start() {
    signalType_String = OxygenPackSpriteName(oxygenPackSize);
    if (GameObject* s = sprite.Get())
        if (auto* sr = s->GetComponent<SpriteRenderer>())
            sr->sprite = Resources::LoadSprite(kElementsFolder + signalType_String);
    // The whole object moves, not just the sprite: placed at y 5, it travels between 5 and 7.
    Tween::MoveY(&gameObject(), transform().position().y + 2, 1).SetLoops(-1, LoopType::Yoyo);
}

void OxygenComponent::OnTriggerEnter(GameObject& other) {
    if (other.name() != "Player" || _isCollected) return;
    // Set before raising, so a contact that arrives during the event is ignored.
    _isCollected = true;
    OnCollect().Raise(oxygenPackSize);
    scene().Destroy(&gameObject());
}

} // namespace maz
