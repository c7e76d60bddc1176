/*
 * Counts the occupants of a plate and presses it once someone stands there and its key lock, if it
 * has one, is open. Enter and exit events move the count, while Update keeps offering the hero's
 * keys to the lock, so nobody has to step off and on again after getting a key. The isTriggered
 * flag keeps each of the two signals to one per press or release.
 */
#include "maze/pieces/ContactTriggerPlateComponent.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "framework/utilities/Tags.hpp"
#include "maze/MAZManager.hpp"
#include "maze/MazeSprites.hpp"
#include "maze/pieces/ElementKeyManagerComponent.hpp"
#include "maze/pieces/TriggerSendComponent.hpp"

namespace maz {

void ContactTriggerPlateComponent::Start() {
    isTriggered = false;
    _MAZManager = MAZManager::Find(scene());
    ChooseSprite();
    _elementKeyManagerComponent = gameObject().GetComponent<ElementKeyManagerComponent>();
    _objectCounter = 0;
}

void ContactTriggerPlateComponent::ChooseSprite() {
    signalType_String = PlateSpriteName(signalType, isTriggered);
    if (GameObject* s = sprite.Get())
        if (auto* sr = s->GetComponent<SpriteRenderer>())
            sr->sprite = Resources::LoadSprite(kInteractableFolder + signalType_String);
}

// A plate without a lock counts as unlocked. The component lookup covers calls made before Start
// has filled in the cached reference.
bool ContactTriggerPlateComponent::IsUnlocked() const {
    ElementKeyManagerComponent* lock = _elementKeyManagerComponent.Get();
    if (!lock) lock = gameObject().GetComponent<ElementKeyManagerComponent>();
    return !lock || lock->IsUnlocked();
}

// The hero is recognised by object name here, not by tag, so renaming that object would stop it
// from pressing plates.
bool ContactTriggerPlateComponent::Counts(const GameObject& other) {
    return other.name() == "Player" || other.CompareTag(Tags::Block);
}

void ContactTriggerPlateComponent::InsertHeroKeys() {
    if (ElementKeyManagerComponent* lock = _elementKeyManagerComponent.Get())
        if (MAZManager* m = _MAZManager.Get()) lock->InsertKeys(m->GetPlayerKeys());
}

void ContactTriggerPlateComponent::Press(bool withSound) {
    if (withSound)
        if (AudioSource* s = activateSound.Get()) s->Play();
    // Has to change before ChooseSprite, which builds the picture's name from it.
    isTriggered = true;
    ChooseSprite();
    if (TriggerSendComponent* on = triggerOn.Get()) on->Triggered();
}

void ContactTriggerPlateComponent::OnTriggerEnter(GameObject& other) {
    if (!Counts(other)) return;
    ++_objectCounter;
    InsertHeroKeys();
    if (!isTriggered && IsUnlocked()) Press(true);
}

void ContactTriggerPlateComponent::Update() {
    if (_objectCounter <= 0) return;
    InsertHeroKeys();
    // An occupied locked plate goes down as soon as the hero holds the last key it needs.
    if (IsUnlocked() && !isTriggered) Press(false);
}

void ContactTriggerPlateComponent::OnTriggerExit(GameObject& other) {
    if (!Counts(other)) return;
    --_objectCounter;
    // With the hero and a block both on the plate the count goes 2, 1, 0, and only the last step
    // releases it. A locked plate that never went down sends nothing when it is left.
    if (_objectCounter == 0 && isTriggered) {
        if (AudioSource* s = activateSound.Get()) s->Play();
        isTriggered = false;
        ChooseSprite();
        if (TriggerSendComponent* off = triggerOff.Get()) off->Triggered();
    }
}

} // namespace maz
