/*
 * Reports the extent of the picture from its sprite's size and pivot. The corners are relative to
 * the pivot; the object's position is not added, which fits a picture placed at the origin.
 */
#include "game/screens/LegalSceneComponent.hpp"

#include "engine/render/SpriteRenderer.hpp"

namespace maz {

void LegalSceneComponent::Start() {
    if (SpriteRenderer* renderer = spriteRenderer.Get()) background = renderer->sprite;
}

namespace {
// The picture: the one taken on the first frame, else the renderer's (before the first frame).
const Sprite* Picture(const LegalSceneComponent& c) {
    // Once taken, the background wins over the renderer's present sprite.
    if (c.background) return c.background.get();
    const SpriteRenderer* renderer = c.spriteRenderer.Get();
    return renderer ? renderer->sprite.get() : nullptr;
}
} // namespace

Vec3 LegalSceneComponent::GetMin() const {
    const Sprite* picture = Picture(*this);
    if (!picture) return {};
    const Vec2 size = picture->SizeUnits();
    // A 10 x 4 picture with pivot (0.5, 0.5) runs from (-5, -2) here to (5, 2) in GetMax.
    return {-picture->pivot.x * size.x, -picture->pivot.y * size.y, 0};
}

Vec3 LegalSceneComponent::GetMax() const {
    const Sprite* picture = Picture(*this);
    if (!picture) return {};
    const Vec2 size = picture->SizeUnits();
    return {(1 - picture->pivot.x) * size.x, (1 - picture->pivot.y) * size.y, 0};
}

} // namespace maz
