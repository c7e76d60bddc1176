/*
 * Places a sprite in the world by building its local rectangle around the pivot and passing it,
 * with the world matrix and flips, to the drawing helpers. Bounds uses the same rectangle and
 * flips, so culling or picking by it agrees with what Draw submits.
 */
#include "engine/render/SpriteRenderer.hpp"

#include "engine/core/GameObject.hpp"

#include <algorithm>

namespace maz {

namespace {

maz::Bounds BoundsOf(const Affine& world, Rect r, bool flipX, bool flipY) {
    const float sx = flipX ? -1.0f : 1.0f, sy = flipY ? -1.0f : 1.0f;
    const Vec2 local[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
    maz::Bounds b;
    for (int i = 0; i < 4; ++i) {
        // Flips negate the local coordinates before the world matrix applies, so the mirror axis
        // runs through the pivot even on a rotated object.
        Vec3 p = world.Apply(Vec3{local[i].x * sx, local[i].y * sy, 0});
        if (i == 0) {
            b.min = b.max = p;
        } else {
            b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y), p.z};
            b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y), p.z};
        }
    }
    return b;
}

} // namespace

Rect SpriteRenderer::LocalRect() const {
    if (!sprite) return {};
    Vec2 s = sprite->SizeUnits();
    // Both sides must be positive for the override; a size of {3, 0} keeps the sprite's own size.
    if (drawMode == SpriteDrawMode::Sliced && size.x > 0 && size.y > 0) s = size;
    // The pivot is a fraction of the size: 0.5, 0.5 on a 2 by 1 sprite gives {-1, -0.5, 2, 1}.
    return {-sprite->pivot.x * s.x, -sprite->pivot.y * s.y, s.x, s.y};
}

maz::Bounds SpriteRenderer::Bounds() const {
    if (!sprite) return Renderer::Bounds();
    return BoundsOf(transform().WorldMatrix(), LocalRect(), flipX, flipY);
}

void SpriteRenderer::PrefetchArt() {
    if (sprite && color.a > 0) Resources::PrefetchPixels(*sprite);
}

void SpriteRenderer::Draw(const RenderView& view) {
    if (!sprite || color.a <= 0) return;
    const Affine world = transform().WorldMatrix();
    if (drawMode == SpriteDrawMode::Sliced)
        DrawSlicedSprite(view, *sprite, world, LocalRect(), color, flipX, flipY);
    else
        DrawSpriteQuad(view, sprite.get(), world, LocalRect(), color, flipX, flipY);
}

} // namespace maz
