/*
 * Shows and hides the drop-block button and turns a press into the hero's DropBlock. The hero
 * calls ShowButton on taking a block and HideButton on dropping it; both go through StopBob, which
 * leaves the pointer at its rest height. Start hides the button until the first block.
 */
#include "maze/player/PlayerBlockDropComponent.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "framework/utilities/Tags.hpp"
#include "maze/player/PlayerComponent.hpp"

namespace maz {

void PlayerBlockDropComponent::Start() {
    if (auto* b = gameObject().GetComponent<Button>()) {
        // The listener holds a Ref, so a press after the component is gone does nothing.
        Ref<PlayerBlockDropComponent> self(this);
        b->onClick.AddListener([self] {
            if (PlayerBlockDropComponent* d = self.Get()) d->Drop();
        });
    }
    HideButton();
}

void PlayerBlockDropComponent::Drop() {
    if (GameObject* hero = scene().FindWithTag(Tags::Player))
        if (auto* p = hero->GetComponent<PlayerComponent>()) p->DropBlock();
}

// Ends the bob and returns the pointer to its rest height. That height is read once, before any
// bob has moved it; reading it again in mid-bob would make the pointer creep upwards.
void PlayerBlockDropComponent::StopBob() {
    _bob.Kill();
    _bob = {};
    if (GameObject* p = pointer.Get()) {
        if (!_pointerYKnown) {
            _pointerY = p->transform().localPosition().y;
            _pointerYKnown = true;
        }
        Vec3 lp = p->transform().localPosition();
        p->transform().SetLocalPosition({lp.x, _pointerY, lp.z});
    }
}

void PlayerBlockDropComponent::ShowButton() {
    _shown = true;
    if (auto* img = gameObject().GetComponent<Image>()) img->SetEnabled(true);
    if (Text* t = text.Get()) t->SetEnabled(true);
    if (auto* b = gameObject().GetComponent<Button>()) b->SetInteractable(true);
    StopBob(); // one bobbing tween, however often the button is shown
    if (GameObject* p = pointer.Get()) {
        p->SetActive(true);
        // Needs the _pointerY that StopBob has just settled: a rest height of 10 swings between 10
        // and 70 without end.
        _bob = Tween::LocalMoveY(p, _pointerY + 60, 1).SetLoops(-1, LoopType::Yoyo);
    }
}

void PlayerBlockDropComponent::HideButton() {
    _shown = false;
    if (auto* img = gameObject().GetComponent<Image>()) img->SetEnabled(false);
    if (Text* t = text.Get()) t->SetEnabled(false);
    if (auto* b = gameObject().GetComponent<Button>()) b->SetInteractable(false);
    StopBob();
    if (GameObject* p = pointer.Get()) p->SetActive(false);
}

} // namespace maz
