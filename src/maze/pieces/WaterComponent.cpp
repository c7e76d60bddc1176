/*
 * A block's contact is only announced; the change itself waits for a call to Fill. Fill opens the
 * way at once, leaves a separate picture behind and removes the water object a second later.
 */
#include "maze/pieces/WaterComponent.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "framework/utilities/Tags.hpp"
#include "maze/MazeDepth.hpp"

namespace maz {

ClassEvent<GameObject&, WaterComponent&>& WaterComponent::OnBlockEnter() {
    static ClassEvent<GameObject&, WaterComponent&> e;
    return e;
}

void WaterComponent::OnCollisionEnter(GameObject& other) {
    // Until Fill has run, a new contact by a block is announced again.
    if (isFilled || !other.CompareTag(Tags::Block)) return;
    OnBlockEnter().Raise(other, *this);
}

void WaterComponent::Fill() {
    if (isFilled) return;
    isFilled = true;
    if (AudioSource* s = fillSound.Get()) s->Play();
    // All boxes go, not just the first, since any one left would still bar the way.
    for (BoxCollider2D* box : gameObject().GetComponents<BoxCollider2D>())
        scene().Destroy(box);
    if (GameObject* s = sprite.Get()) scene().Destroy(s);
    // The filled hole stays on the floor of the level.
    if (SpritePtr filled = Resources::LoadSprite(filledSprite)) {
        // Created beside the water, under the same parent, so it outlives the water object.
        GameObject* g = scene().CreateObject("FilledWater", transform().position(), gameObject().parent());
        auto* sr = g->AddComponent<SpriteRenderer>();
        sr->sprite = filled;
        sr->sortingLayer = kGroundSortingLayer;
    }
    scene().Destroy(&gameObject(), 1.0f);
}

} // namespace maz
