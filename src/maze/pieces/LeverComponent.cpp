/*
 * Each contact by the hero first offers his keys to the lock, if there is one, then pulls the
 * lever if it is unlocked and not yet pulled. A pull changes the picture and fires the senders in
 * turn; isTriggered goes back to false only in Start.
 */
#include "maze/pieces/LeverComponent.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/tween/Tween.hpp"
#include "maze/MAZManager.hpp"
#include "maze/MazeSprites.hpp"
#include "maze/pieces/ElementKeyManagerComponent.hpp"
#include "maze/pieces/TriggerSendComponent.hpp"

namespace maz {

void LeverComponent::Start() {
    _MAZManager = MAZManager::Find(scene());
    isTriggered = false;
    ChooseSprite();
}

void LeverComponent::ChooseSprite() {
    std::string name = LeverSpriteName(signalType, isTriggered);
    if (name.empty()) return; // a BROWN lever has no picture
    signalType_String = name;
    if (GameObject* s = sprite.Get())
        if (auto* sr = s->GetComponent<SpriteRenderer>())
            sr->sprite = Resources::LoadSprite(kInteractableFolder + signalType_String);
}

// A lever without an ElementKeyManagerComponent counts as unlocked.
bool LeverComponent::IsUnlocked() const {
    auto* lock = gameObject().GetComponent<ElementKeyManagerComponent>();
    return !lock || lock->IsUnlocked();
}

void LeverComponent::OnTriggerEnter(GameObject& other) {
    if (other.name() != "Player") return;
    // Keys go in before the lock is tested, so the contact that brings the last key also pulls the
    // lever.
    if (auto* lock = gameObject().GetComponent<ElementKeyManagerComponent>())
        if (MAZManager* m = _MAZManager.Get()) lock->InsertKeys(m->GetPlayerKeys());
    if (isTriggered || !IsUnlocked()) return;
    if (auto* audio = gameObject().GetComponent<AudioSource>()) audio->Play();
    isTriggered = true;
    // Must follow isTriggered = true, because the sprite name is chosen from that flag.
    ChooseSprite();
    if (GameObject* s = sprite.Get()) {
        Vec3 scale = s->transform().localScale();
        // Two yoyo loops make one pulse: up to 1.2 times the size and back, 0.24 s in all.
        Tween::Scale(s, scale * 1.2f, 0.12f).SetLoops(2, LoopType::Yoyo);
    }
    // A listener may destroy this lever or a sender, so both handles are tested before each send.
    Ref<LeverComponent> self(this);
    for (TriggerSendComponent* send : gameObject().GetComponents<TriggerSendComponent>()) {
        Ref<TriggerSendComponent> keep(send);
        if (!self) return;
        if (TriggerSendComponent* s = keep.Get()) s->Triggered();
    }
}

} // namespace maz
