/*
 * Dresses a key at start, sets it bobbing, and on the hero's first contact announces its colour
 * and retires it. Removal is delayed by a second, so _isDestroying has to reject contacts from the
 * moment of the take.
 */
#include "maze/pieces/KeyComponent.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/tween/Tween.hpp"
#include "maze/MazeSprites.hpp"

namespace maz {

// One event for all keys, created on first call, so a listener needs no particular key.
ClassEvent<KeyType>& KeyComponent::OnCollect() {
    static ClassEvent<KeyType> e;
    return e;
}

void KeyComponent::SelectSprite() {
    std::string name = KeyGroundSpriteName(keyColor);
    // An empty name leaves signalType_String as it was, so a value set beforehand still picks the
    // picture.
    if (!name.empty()) signalType_String = name;
    if (GameObject* s = sprite.Get())
        if (auto* sr = s->GetComponent<SpriteRenderer>())
            sr->sprite = Resources::LoadSprite(kKeyRunesFolder + signalType_String);
}

void KeyComponent::Start() {
    SelectSprite();
    if (GameObject* s = sprite.Get())
        Tween::LocalMoveY(s, s->transform().localPosition().y + 1, 1)
            .SetEase(Ease::InOutQuad)
            .SetLoops(-1, LoopType::Yoyo);
    if (GameObject* sh = shadow.Get()) {
        // Same length and easing as the sprite's bob, so the shadow is smallest and faintest when
        // the key is highest.
        Tween::Scale(sh, Vec3{0.7f, 0.7f, 1}, 1).SetEase(Ease::InOutQuad).SetLoops(-1, LoopType::Yoyo);
        if (auto* sr = sh->GetComponent<SpriteRenderer>())
            Tween::Fade(sr, 0.15f, 1).SetEase(Ease::InOutQuad).SetLoops(-1, LoopType::Yoyo);
    }
    _isDestroying = false;
}

void KeyComponent::OnTriggerEnter(GameObject& other) {
    if (other.name() != "Player" || _isDestroying) return;
    _isDestroying = true; // before raising: whatever the hub does, this key is taken once
    if (AudioSource* s = collectSound.Get()) s->Play();
    OnCollect().Raise(keyColor);
    for (GameObject* g : {sprite.Get(), shadow.Get()})
        if (g)
            if (auto* sr = g->GetComponent<SpriteRenderer>()) sr->SetEnabled(false);
    // With the box gone the hidden key takes no more contacts through it while the object waits
    // out its last second.
    if (auto* box = gameObject().GetComponent<BoxCollider2D>()) scene().Destroy(box);
    scene().Destroy(&gameObject(), 1.0f);
}

} // namespace maz
