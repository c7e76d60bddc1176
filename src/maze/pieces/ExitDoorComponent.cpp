/*
 * Switches a gate between its closed and open pictures together with the collider that blocks the
 * way. Open and Close set these objects and isOpen as one step, so they stay in agreement. On
 * contact the order matters: the hero's keys go into the lock first, then the lock is asked, and
 * the missing keys are shown only if the gate is still shut.
 */
#include "maze/pieces/ExitDoorComponent.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "framework/utilities/Tags.hpp"
#include "maze/MAZManager.hpp"
#include "maze/MazeSprites.hpp"
#include "maze/pieces/ElementKeyManagerComponent.hpp"

namespace maz {

namespace {
void SetActive(const Ref<GameObject>& g, bool on) {
    if (GameObject* o = g.Get()) o->SetActive(on);
}
void SetPicture(const Ref<GameObject>& g, const char* name) {
    if (GameObject* o = g.Get())
        if (auto* sr = o->GetComponent<SpriteRenderer>())
            sr->sprite = Resources::LoadSprite(std::string(kDoorsFolder) + name);
}
} // namespace

void ExitDoorComponent::Awake() {
    _MAZManager = MAZManager::Find(scene());
}

void ExitDoorComponent::Start() {
    SetPicture(closedDoor, "img_gate-close_01");
    SetPicture(openedDoor, "img_gate-open_01");
    SetActive(closedDoor, false);
    SetActive(openedDoor, false);
    if (isOpen)
        Open();
    else
        Close();
}

void ExitDoorComponent::Open() {
    bool was = isOpen;
    SetActive(closedDoor, false);
    SetActive(openedDoor, true);
    SetActive(blockCollider, false);
    isOpen = true;
    // Start calls Open with isOpen already true, so a gate that begins open makes no sound, and
    // neither does touching one that is open.
    if (!was && started())
        if (AudioSource* s = openSound.Get()) s->Play();
}

void ExitDoorComponent::Close() {
    SetActive(closedDoor, true);
    SetActive(openedDoor, false);
    SetActive(blockCollider, true);
    isOpen = false;
}

void ExitDoorComponent::SetActivated(bool activated) {
    // Activating opens the gate at once without asking the lock; deactivating shuts it and keeps
    // contacts from opening it.
    isActivated = activated;
    if (activated)
        Open();
    else
        Close();
}

bool ExitDoorComponent::IsUnlocked() const {
    auto* lock = gameObject().GetComponent<ElementKeyManagerComponent>();
    return !lock || lock->IsUnlocked();
}

void ExitDoorComponent::OnTriggerEnter(GameObject& other) {
    if (!other.CompareTag(Tags::Player)) return;
    auto* lock = gameObject().GetComponent<ElementKeyManagerComponent>();
    if (lock) {
        // Tries again here in case no manager could be found during Awake.
        if (!_MAZManager) _MAZManager = MAZManager::Find(scene());
        if (MAZManager* m = _MAZManager.Get()) lock->InsertKeys(m->GetPlayerKeys());
    }
    if (isActivated && IsUnlocked())
        Open();
    else if (lock && !isOpen && other.CompareTag(Tags::Player))
        lock->RefuseTouch(closedDoor.Get()); // shows the keys still missing
}

} // namespace maz
