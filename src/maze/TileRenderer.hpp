#pragma once
// Draws cells of the maze tileset (one picture with square tiles in rows) in its object's local
// space: the floor as one renderer, every hedge as its own.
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

    void AddTile(Rect rect, int id);
    const std::vector<Tile>& tiles() const { return _tiles; }

    maz::Bounds Bounds() const override;
    void Draw(const RenderView& view) override;

private:
    std::vector<Tile> _tiles;
    Rect _localBounds;
};

} // namespace maz
