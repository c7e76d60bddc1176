/*
 * Sets a coin's picture and starts its endless bob on waking, then turns the first contact with an
 * object carrying a CoinCollectorComponent into one class-wide event and a delayed removal. Awake
 * reads currencyType, coins and the object references once, so they have to be filled in before it
 * runs.
 */
#include "maze/pieces/CollectableComponent.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/tween/Tween.hpp"
#include "framework/utilities/Tags.hpp"
#include "maze/player/CoinCollectorComponent.hpp"

namespace maz {

ClassEvent<CollectableComponent&>& CollectableComponent::OnCollect() {
    static ClassEvent<CollectableComponent&> e;
    return e;
}

void CollectableComponent::Awake() {
    // A colour value of 0 gives -1, which wraps to the largest size_t, so the single test i <
    // coins.size() rejects it along with values past the end; value 1 picks coins[0].
    size_t i = static_cast<size_t>(static_cast<int>(currencyType) - 1);
    if (GameObject* s = coinSprite.Get())
        if (auto* sr = s->GetComponent<SpriteRenderer>()) sr->sprite = i < coins.size() ? coins[i] : nullptr;
    if (GameObject* cam = scene().FindWithTag(Tags::MatchCamera)) _camera = cam->GetComponent<Camera>();
    if (GameObject* s = coinSprite.Get())
        Tween::LocalMoveY(s, s->transform().localPosition().y + 1, 1)
            .SetEase(Ease::InOutQuad)
            .SetLoops(-1, LoopType::Yoyo);
    if (GameObject* sh = shadow.Get()) {
        // The shadow breathes with the bob: smaller and fainter while the coin is up.
        Tween::Scale(sh, sh->transform().localScale() * 0.8f, 1)
            .SetEase(Ease::InOutQuad)
            .SetLoops(-1, LoopType::Yoyo);
        if (auto* sr = sh->GetComponent<SpriteRenderer>())
            Tween::Fade(sr, 0.15f, 1).SetEase(Ease::InOutQuad).SetLoops(-1, LoopType::Yoyo);
    }
}

void CollectableComponent::OnTriggerEnter(GameObject& other) {
    if (!other.HasComponent<CoinCollectorComponent>() || _isCollected) return;
    // Set before the event goes out, so a contact caused by a listener finds the coin already
    // taken.
    _isCollected = true;
    if (AudioSource* s = collectSound.Get()) s->Play();
    OnCollect().Raise(*this);
    for (GameObject* g : {coinSprite.Get(), shadow.Get()})
        if (g)
            if (auto* sr = g->GetComponent<SpriteRenderer>()) sr->SetEnabled(false);
    if (auto* box = gameObject().GetComponent<BoxCollider2D>()) scene().Destroy(box);
    // The object stays for two seconds, unseen and without its box, so a sound source placed on it
    // is not cut off.
    scene().Destroy(&gameObject(), 2.0f);
}

} // namespace maz
