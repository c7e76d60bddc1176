#include "game/screens/LegalSceneComponent.hpp"

#include "engine/render/SpriteRenderer.hpp"

namespace maz {

void LegalSceneComponent::Start() {
    if (SpriteRenderer* renderer = spriteRenderer.Get()) background = renderer->sprite;
}

Vec3 LegalSceneComponent::GetMin() const {
    if (!background) return {};
    const Vec2 size = background->SizeUnits();
    return {-background->pivot.x * size.x, -background->pivot.y * size.y, 0};
}

Vec3 LegalSceneComponent::GetMax() const {
    if (!background) return {};
    const Vec2 size = background->SizeUnits();
    return {(1 - background->pivot.x) * size.x, (1 - background->pivot.y) * size.y, 0};
}

} // namespace maz
