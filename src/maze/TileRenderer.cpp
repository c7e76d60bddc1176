#include "maze/TileRenderer.hpp"

#include "engine/core/GameObject.hpp"

#include <algorithm>

namespace maz {

void TileRenderer::AddTile(Rect rect, int id) {
    if (_tiles.empty()) {
        _localBounds = rect;
    } else {
        float x0 = std::min(_localBounds.x, rect.x), y0 = std::min(_localBounds.y, rect.y);
        float x1 = std::max(_localBounds.x + _localBounds.w, rect.x + rect.w);
        float y1 = std::max(_localBounds.y + _localBounds.h, rect.y + rect.h);
        _localBounds = {x0, y0, x1 - x0, y1 - y0};
    }
    _tiles.push_back({rect, id});
}

maz::Bounds TileRenderer::Bounds() const {
    const Affine m = transform().WorldMatrix();
    Vec3 c[4] = {m.Apply({_localBounds.x, _localBounds.y, 0}),
                 m.Apply({_localBounds.x + _localBounds.w, _localBounds.y, 0}),
                 m.Apply({_localBounds.x, _localBounds.y + _localBounds.h, 0}),
                 m.Apply({_localBounds.x + _localBounds.w, _localBounds.y + _localBounds.h, 0})};
    maz::Bounds b{c[0], c[0]};
    for (auto& p : c) {
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y), p.z};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y), p.z};
    }
    return b;
}

void TileRenderer::Draw(const RenderView& view) {
    if (!tileset || columns <= 0 || tilePixels <= 0) return;
    const Affine m = transform().WorldMatrix();
    const float tw = static_cast<float>(tilePixels) / static_cast<float>(tileset->width);
    const float th = static_cast<float>(tilePixels) / static_cast<float>(tileset->height);
    // A hair inside each tile so neighbours never bleed into each other when scaled.
    const float inset = 0.5f / static_cast<float>(std::max(tileset->width, 1));
    for (const Tile& t : _tiles) {
        int col = t.id % columns, row = t.id / columns;
        Rect uv{col * tw + inset, 1.0f - (row + 1) * th + inset, tw - 2 * inset, th - 2 * inset};
        maz::Bounds wb{m.Apply({t.rect.x, t.rect.y, 0}),
                       m.Apply({t.rect.x + t.rect.w, t.rect.y + t.rect.h, 0})};
        if (!view.Sees(wb)) continue;
        DrawSpriteQuad(view, tileset.get(), m, t.rect, color, false, false, uv);
    }
}

} // namespace maz
