/*
 * Draws tiles either as cached chunk pictures or one by one, with Draw choosing between the two
 * each frame. AddTile gathers the tiles and tracks whether they still share one grid, which
 * DrawBaked requires. DrawBaked decides whether the cached pictures still hold, has Rechunk sort
 * tile indices into chunks when needed, then fills missing pictures and copies them to the screen.
 * When it returns false, Draw goes through the tiles itself. Both paths round tile edges rather
 * than tile sizes.
 */
#include "maze/TileRenderer.hpp"

#include "engine/core/GameObject.hpp"

#include <algorithm>
#include <cmath>

namespace maz {

namespace {

bool OnCell(float v, float origin, float size) {
    const float k = (v - origin) / size;
    return std::fabs(k - std::round(k)) <= 1e-3f;
}

} // namespace

void TileRenderer::AddTile(Rect rect, int id) {
    if (_tiles.empty()) {
        _localBounds = rect;
        // The first tile sets the cell size and a provisional grid origin; later tiles are only
        // measured against it. Rechunk replaces the origin and the 1 by 1 count.
        _grid = {rect.x, rect.y, rect.w, rect.h, 1, 1};
        _onGrid = rect.w > 0 && rect.h > 0;
    } else {
        float x0 = std::min(_localBounds.x, rect.x), y0 = std::min(_localBounds.y, rect.y);
        float x1 = std::max(_localBounds.x + _localBounds.w, rect.x + rect.w);
        float y1 = std::max(_localBounds.y + _localBounds.h, rect.y + rect.h);
        _localBounds = {x0, y0, x1 - x0, y1 - y0};
        // Once false, this stays false, so a single odd tile turns baking off for good. The
        // leading test also stops evaluation before OnCell could divide by a zero cell size.
        _onGrid = _onGrid && std::fabs(rect.w - _grid.w) <= 1e-3f * _grid.w &&
                  std::fabs(rect.h - _grid.h) <= 1e-3f * _grid.h && OnCell(rect.x, _grid.x, _grid.w) &&
                  OnCell(rect.y, _grid.y, _grid.h);
    }
    _tiles.push_back({rect, id});
    _chunkTiles = 0; // chunk again (and draw the pictures again) on the next frame
}

maz::Bounds TileRenderer::Bounds() const {
    // All four corners are transformed because under a rotation any of them can become the
    // outermost one.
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

Rect TileRenderer::TileUv(const Tile& t) const {
    // Rows count down from the top of the tileset but v runs up from the bottom, hence 1 - (row +
    // 1) * th for the lower edge. Tile 10 of a 512 by 512 picture with 8 columns of 64 pixels is
    // column 2, row 1, so u = 0.25 and v = 0.75.
    const float tw = static_cast<float>(tilePixels) / static_cast<float>(tileset->width);
    const float th = static_cast<float>(tilePixels) / static_cast<float>(tileset->height);
    const int col = t.id % columns, row = t.id / columns;
    return {col * tw, 1.0f - (row + 1) * th, tw, th};
}

void TileRenderer::DrawTile(const RenderView& view, const Tile& t, Rect px) const {
    // Rounding to whole pixels can shrink a small tile to nothing.
    if (px.w == 0 || px.h == 0) return;
    view.graphics.DrawTile(tileset.get(), px, TileUv(t), color);
}

void TileRenderer::Draw(const RenderView& view) {
    // TileUv divides by the column count and the picture's size without checking, so zero values
    // have to stop here.
    if (!tileset || columns <= 0 || tilePixels <= 0 || tileset->width <= 0 || tileset->height <= 0) return;
    const Affine m = transform().WorldMatrix();
    const bool axisAligned = m.b == 0 && m.c == 0;
    if (bake && axisAligned && DrawBaked(view, m)) return;
    // Unturned tiles land on whole pixels, so neighbours share their edges exactly (no seams); the
    // backend keeps each to its own texels (Graphics::DrawTile).
    const float inset = 0.5f / static_cast<float>(std::max(tileset->width, 1)); // turned tiles only
    for (const Tile& t : _tiles) {
        const Vec3 a = m.Apply({t.rect.x, t.rect.y, 0}),
                   b = m.Apply({t.rect.x + t.rect.w, t.rect.y + t.rect.h, 0});
        if (!view.Sees({{std::min(a.x, b.x), std::min(a.y, b.y), a.z},
                        {std::max(a.x, b.x), std::max(a.y, b.y), a.z}}))
            continue;
        if (!axisAligned) {
            const Rect uv = TileUv(t);
            // Trimming half a texel from each side keeps filtering at a slanted edge from picking
            // up the neighbouring tile in the tileset.
            const Rect inner{uv.x + inset, uv.y + inset, uv.w - 2 * inset, uv.h - 2 * inset};
            DrawSpriteQuad(view, tileset.get(), m, t.rect, color, false, false, inner);
            continue;
        }
        const Vec2 sa = view.ToScreen(a), sb = view.ToScreen(b);
        // Widths may differ by a pixel as a result: tiles of 10.4 pixels have edges at 0, 10.4,
        // 20.8 and 31.2, which round to widths of 10, 11 and 10.
        const float x0 = std::round(sa.x), y0 = std::round(sa.y), x1 = std::round(sb.x),
                    y1 = std::round(sb.y);
        DrawTile(view, t, {x0, y0, x1 - x0, y1 - y0});
    }
}

void TileRenderer::Rechunk(int tilesPerChunk) {
    _grid.cols = std::max(1, static_cast<int>(std::lround(_localBounds.w / _grid.w)));
    _grid.rows = std::max(1, static_cast<int>(std::lround(_localBounds.h / _grid.h)));
    // The first tile need not be the lowest or leftmost, so the origin moves to the corner of the
    // bounds. That keeps every cell index at zero or above.
    _grid.x = _localBounds.x;
    _grid.y = _localBounds.y;
    _chunkTiles = tilesPerChunk;
    // Rounds up so that a partial chunk counts: 10 columns at 4 per chunk give (10 + 3) / 4 = 3
    // chunks, the last one 2 columns wide.
    _chunkCols = (_grid.cols + tilesPerChunk - 1) / tilesPerChunk;
    _chunkRows = (_grid.rows + tilesPerChunk - 1) / tilesPerChunk;
    _chunks.assign(static_cast<size_t>(_chunkCols) * _chunkRows, {});
    // Walking the tiles in index order preserves their drawing order inside each chunk. Rounding
    // before the integer division matters too, as a quotient of 2.9999 would otherwise be cut to
    // cell 2.
    for (size_t i = 0; i < _tiles.size(); ++i) {
        const int cx = static_cast<int>(std::lround((_tiles[i].rect.x - _grid.x) / _grid.w)) / tilesPerChunk;
        const int cy = static_cast<int>(std::lround((_tiles[i].rect.y - _grid.y) / _grid.h)) / tilesPerChunk;
        _chunks[static_cast<size_t>(cy) * _chunkCols + cx].push_back(static_cast<int>(i));
    }
}

// The tiles of each chunk the camera sees, kept as one picture and copied 1:1 onto whole pixels,
// so the pictures meet without seams.
bool TileRenderer::DrawBaked(const RenderView& view, const Affine& m) {
    if (!_onGrid || _tiles.empty()) return false;
    Graphics& g = view.graphics;
    const float sx = m.a * view.pixelsPerUnit, sy = m.d * view.pixelsPerUnit;
    if (sx <= 0 || sy <= 0) return false;
    if (&g != _ownerGraphics) { // another backend: its pictures are its own
        _ownerGraphics = &g;
        _owner = 0;
        _noCache = false;
    }
    if (_noCache) return false;
    // The scale is recorded before the zoom test can return, so the next frame can tell that the
    // zoom has come to rest. For pictures baked at 1.0 and frames at 1.1, 1.2 and 1.2, the first
    // two draw directly and the third bakes anew. Going back to exactly 1.0 reuses the old
    // pictures.
    const bool settled = sx == _seenX && sy == _seenY;
    _seenX = sx;
    _seenY = sy;
    if (_owner && (sx != _scaleX || sy != _scaleY)) {
        if (!settled) return false; // the zoom moves: draw directly until it rests
        g.ForgetCached(_owner);
        _owner = 0;
    }
    // A tile 100 pixels wide on screen gives 320 / 100, rounded to 3 tiles a side; one of 700
    // pixels gives 0, raised to 1. The inner maximum limits a chunk to 320 tiles a side when tiles
    // are smaller than a pixel.
    const int tilesPerChunk =
        std::max(1, static_cast<int>(std::lround(kChunkPixels / std::max(sx * _grid.w, 1.0f))));
    // AddTile sets _chunkTiles to 0, which never equals tilesPerChunk, so an added tile also
    // discards the pictures here.
    if (_owner && (color != _bakedColor || _chunkTiles != tilesPerChunk)) {
        g.ForgetCached(_owner);
        _owner = 0;
    }
    const Vec2 origin = view.ToScreen(m.Apply({0, 0, 0}));
    if (!_owner) {
        _owner = Graphics::NewCacheOwner();
        _scaleX = sx;
        _scaleY = sy;
        _bakedColor = color;
        // This fraction stays fixed for as long as the pictures do, so their pixel sizes do not
        // change while the camera pans. An origin at 100.3 stores 0.3; when it later moves to
        // 105.9, ox becomes 106 and the pictures shift by whole pixels.
        _phaseX = origin.x - std::floor(origin.x);
        _phaseY = origin.y - std::floor(origin.y);
    }
    // Has to run before px, py and the chunk range are evaluated, since it may move the grid
    // origin and sets the chunk counts.
    if (_chunkTiles != tilesPerChunk) Rechunk(tilesPerChunk);

    // Pixel edges of grid line i (columns) and j (rows) from the renderer's origin, rounded as the
    // direct path rounds them in the frame the pictures were drawn (the same pixels then); later
    // frames move them by whole pixels.
    auto px = [&](int i) { return static_cast<int>(std::lround(sx * (_grid.x + i * _grid.w) + _phaseX)); };
    auto py = [&](int j) { return static_cast<int>(std::lround(sy * (_grid.y + j * _grid.h) + _phaseY)); };
    const int ox = static_cast<int>(std::lround(origin.x - _phaseX)),
              oy = static_cast<int>(std::lround(origin.y - _phaseY));

    // The chunks on screen.
    const float chunkW = _grid.w * static_cast<float>(tilesPerChunk) * sx;
    const float chunkH = _grid.h * static_cast<float>(tilesPerChunk) * sy;
    const float gx = static_cast<float>(ox) + sx * _grid.x, gy = static_cast<float>(oy) + sy * _grid.y;
    // The range is widened by one chunk on each side to allow for rounding, and the pixel test in
    // the loop drops the extras. With gx = -700 and chunks 320 wide, the floor is 2 and the loop
    // starts at 1.
    const int c0 = std::max(0, static_cast<int>(std::floor((0 - gx) / chunkW)) - 1);
    const int c1 =
        std::min(_chunkCols - 1, static_cast<int>(std::floor((view.screenSize.x - gx) / chunkW)) + 1);
    const int r0 = std::max(0, static_cast<int>(std::floor((0 - gy) / chunkH)) - 1);
    const int r1 =
        std::min(_chunkRows - 1, static_cast<int>(std::floor((view.screenSize.y - gy) / chunkH)) + 1);
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) {
            const int i0 = c * tilesPerChunk, i1 = std::min(_grid.cols, i0 + tilesPerChunk);
            const int j0 = r * tilesPerChunk, j1 = std::min(_grid.rows, j0 + tilesPerChunk);
            // The right edge of one chunk and the left edge of the next come from the same grid
            // line, so they round to the same pixel.
            const int x0 = px(i0), x1 = px(i1), y0 = py(j0), y1 = py(j1);
            if (ox + x1 <= 0 || oy + y1 <= 0 || ox + x0 >= static_cast<int>(view.screenSize.x) ||
                oy + y0 >= static_cast<int>(view.screenSize.y))
                continue;
            const auto& chunk = _chunks[static_cast<size_t>(r) * _chunkCols + c];
            if (chunk.empty()) continue;
            // The row takes the upper 16 bits and the column the lower: row 2, column 3 gives
            // 131075. Keys stay distinct only while columns are below 65536.
            const Graphics::CacheKey key{_owner, static_cast<uint32_t>(r) << 16 | static_cast<uint32_t>(c)};
            if (!g.HasCached(key, x1 - x0, y1 - y0)) {
                if (!g.BeginCached(key, x1 - x0, y1 - y0)) {
                    // Remembered so that later frames skip the attempt until the backend changes.
                    // Chunks already copied in this frame are drawn over, because Draw then paints
                    // all visible tiles directly.
                    _noCache = true;
                    return false;
                }
                for (int i : chunk) {
                    const Tile& t = _tiles[static_cast<size_t>(i)];
                    const int ti = static_cast<int>(std::lround((t.rect.x - _grid.x) / _grid.w));
                    const int tj = static_cast<int>(std::lround((t.rect.y - _grid.y) / _grid.h));
                    // Positions inside a picture are relative to its own corner. Each size is
                    // taken from the next grid line, so neighbouring tiles meet exactly.
                    const int a = px(ti) - x0, b = py(tj) - y0;
                    DrawTile(view, t,
                             {static_cast<float>(a), static_cast<float>(b),
                              static_cast<float>(px(ti + 1) - x0 - a),
                              static_cast<float>(py(tj + 1) - y0 - b)});
                }
                g.EndCached();
            }
            g.DrawCached(key, ox + x0, oy + y0);
        }
    return true;
}

} // namespace maz
