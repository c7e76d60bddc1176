/*
 * A two-press confirmation held in _clickCounter: 0 is at rest, 1 is waiting for the second press.
 * The question has no time limit here.
 */
#include "maze/pieces/ResetButtonComponent.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TextMesh.hpp"
#include "engine/tween/Tween.hpp"
#include "maze/MAZManager.hpp"

namespace maz {

void ResetButtonComponent::Start() {
    _MAZManager = MAZManager::Find(scene());
    _clickCounter = 0;
    ShowSure(false);
}

void ResetButtonComponent::ShowSure(bool on) {
    if (TextMesh* t = sure.Get()) t->SetEnabled(on);
    if (SpriteRenderer* sr = picture.Get())
        sr->sprite = Resources::LoadSprite(on ? "MAZ/Images/Pieces/reset_sure" : "MAZ/Images/Pieces/reset");
}

void ResetButtonComponent::OnPointerDown() {
    ResetLevel();
}

void ResetButtonComponent::ResetLevel() {
    if (_clickCounter == 0) {
        _clickCounter = 1;
        ShowSure(true);
        // One pulse to 1.15 times the size and back, 0.24 s in all, confirms the first press.
        Tween::Scale(&gameObject(), transform().localScale() * 1.15f, 0.12f).SetLoops(2, LoopType::Yoyo);
        return;
    }
    // Back to rest before the reload, so the next press asks again.
    _clickCounter = 0;
    ShowSure(false);
    // Looks again if Start found no manager or the one it found is gone.
    if (!_MAZManager) _MAZManager = MAZManager::Find(scene());
    if (MAZManager* m = _MAZManager.Get()) m->ReloadGame();
}

} // namespace maz
