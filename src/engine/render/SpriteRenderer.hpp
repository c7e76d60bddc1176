#pragma once
// Draws a sprite at its object's transform: the sprite's pivot sits on the object's position and
// its size is its pixels over its pixels per unit (or `size` when sliced), times the scale.
#include "engine/render/Renderer.hpp"
#include "engine/resources/Resources.hpp"

namespace maz {

enum class SpriteDrawMode { Simple, Sliced };

class SpriteRenderer : public Renderer {
    MAZ_COMPONENT(SpriteRenderer, Renderer)
public:
    SpritePtr sprite;
    Color color = Color::White(); // tint and alpha
    bool flipX = false;           // mirrors about the pivot
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vec2 size{0, 0}; // sliced: local size in world units; 0 means the sprite's own size

    // The local rectangle the sprite covers before flips (pivot at the origin).
    Rect LocalRect() const;
    // World-space bounds of the drawn area; with no sprite, an empty box at the position.
    maz::Bounds Bounds() const override;
    void Draw(const RenderView& view) override;
    void PrefetchArt() override;
};

} // namespace maz
