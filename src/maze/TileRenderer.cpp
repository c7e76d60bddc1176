#include "maze/TileRenderer.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/Graphics.hpp"

#include <algorithm>
#include <cmath>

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
    // Unturned tiles land on whole pixels, so neighbours share their edges exactly (no seams); the
    // backend keeps each to its own texels (Graphics::DrawTile).
    const bool axisAligned = m.b == 0 && m.c == 0;
    const float inset = 0.5f / static_cast<float>(std::max(tileset->width, 1)); // turned tiles only
    for (const Tile& t : _tiles) {
        const int col = t.id % columns, row = t.id / columns;
        const Rect uv{col * tw, 1.0f - (row + 1) * th, tw, th};
        const Vec3 a = m.Apply({t.rect.x, t.rect.y, 0}),
                   b = m.Apply({t.rect.x + t.rect.w, t.rect.y + t.rect.h, 0});
        if (!view.Sees({{std::min(a.x, b.x), std::min(a.y, b.y), a.z},
                        {std::max(a.x, b.x), std::max(a.y, b.y), a.z}}))
            continue;
        if (!axisAligned) {
            const Rect inner{uv.x + inset, uv.y + inset, uv.w - 2 * inset, uv.h - 2 * inset};
            DrawSpriteQuad(view, tileset.get(), m, t.rect, color, false, false, inner);
            continue;
        }
        const Vec2 sa = view.ToScreen(a), sb = view.ToScreen(b);
        const float x0 = std::round(sa.x), y0 = std::round(sa.y), x1 = std::round(sb.x),
                    y1 = std::round(sb.y);
        if (x0 == x1 || y0 == y1) continue;
        view.graphics.DrawTile(tileset.get(), {x0, y0, x1 - x0, y1 - y0}, uv, color);
    }
}

} // namespace maz
