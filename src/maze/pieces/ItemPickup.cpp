/*
 * Two steps of a pick-up's life, run by the component that owns it: Appear discards or dresses the
 * object, Vanish hides it and delays its removal. No state is kept here, so the caller holds the
 * flag that stops a second take.
 */
#include "maze/pieces/ItemPickup.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/tween/Tween.hpp"

namespace maz::ItemPickup {

bool Appear(GameObject& pickup, bool collectedBefore, const std::string& collectImage) {
    if (collectedBefore) {
        pickup.scene().Destroy(&pickup);
        return false;
    }
    if (GameObject* sprite = pickup.FindChild("Sprite")) {
        if (auto* sr = sprite->GetComponent<SpriteRenderer>())
            sr->sprite = Resources::LoadSprite(collectImage);
        // The bob swings without end: a sprite at local y 2 rises to 3.5 in 1.2 s, then returns.
        Tween::LocalMoveY(sprite, sprite->transform().localPosition().y + 1.5f, 1.2f)
            .SetEase(Ease::InOutQuad)
            .SetLoops(-1, LoopType::Yoyo);
    }
    return true;
}

void Vanish(GameObject& pickup) {
    if (auto* sound = pickup.GetComponent<AudioSource>()) sound->Play();
    // Each child is optional; a missing one, or one without a renderer, is skipped.
    for (const char* child : {"Sprite", "Glow", "Shadow"})
        if (GameObject* g = pickup.FindChild(child))
            if (auto* sr = g->GetComponent<SpriteRenderer>()) sr->SetEnabled(false);
    if (auto* box = pickup.GetComponent<BoxCollider2D>()) pickup.scene().Destroy(box);
    pickup.scene().Destroy(&pickup, 1.0f);
}

} // namespace maz::ItemPickup
