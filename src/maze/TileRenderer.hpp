#pragma once
// Draws cells of the maze tileset (one picture with square tiles in rows) in its object's local
// space: the floor as one renderer, every hedge as its own.
//
// A baking renderer (the floor, which holds the hedges' tiles too) keeps what it draws as pictures
// of a few tiles each at the screen's scale (Graphics::BeginCached) and copies the ones the camera
// sees each frame. They are drawn again when a tile or the colour changes, and when the zoom has
// settled after a change (while it moves, tiles are drawn directly). Tiles off a common grid, a
// turned or mirrored renderer, or a backend that keeps no pictures draw directly.
#include "engine/render/Graphics.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/resources/Resources.hpp"

#include <vector>

namespace maz {

class TileRenderer : public Renderer {
    MAZ_COMPONENT(TileRenderer, Renderer)
public:
    struct Tile {
        Rect rect;  // local space
        int id = 0; // tile index in the tileset, row by row from the top-left
    };
    SpritePtr tileset;
    int columns = 8;
    int tilePixels = 64;
    Color color = Color::White();
    bool bake = false;
    static constexpr int kChunkPixels = 320; // about this many pixels a side per kept picture

    // Tiles draw in the order they were added (a later one over an earlier one in the same cell).
    void AddTile(Rect rect, int id);
    const std::vector<Tile>& tiles() const { return _tiles; }

    maz::Bounds Bounds() const override;
    void Draw(const RenderView& view) override;

private:
    struct Grid {
        float x = 0, y = 0, w = 0, h = 0; // the bottom-left corner and one cell
        int cols = 0, rows = 0;
    };
    bool DrawBaked(const RenderView& view, const Affine& m);
    void DrawTile(const RenderView& view, const Tile& t, Rect pixels) const;
    Rect TileUv(const Tile& t) const;
    void Rechunk(int tilesPerChunk);

    std::vector<Tile> _tiles;
    Rect _localBounds;
    bool _onGrid = true; // every tile one cell of one grid
    Grid _grid;
    // Kept pictures: valid for this owner while the scale, colour and chunking stay.
    uint64_t _owner = 0;
    const Graphics* _ownerGraphics = nullptr; // compared, never used
    float _scaleX = 0, _scaleY = 0;           // pixels per local unit they were drawn at
    float _seenX = 0, _seenY = 0;             // the scale of the last frame
    float _phaseX = 0, _phaseY = 0;           // where the origin sat within its screen pixel then
    Color _bakedColor;
    int _chunkTiles = 0; // tiles a side per chunk
    int _chunkCols = 0, _chunkRows = 0;
    std::vector<std::vector<int>> _chunks; // tile indices per chunk, rows from the bottom
    bool _noCache = false;                 // the backend keeps no pictures
};

} // namespace maz
