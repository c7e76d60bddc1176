/*
 * Draws a flat rectangle through the object's world matrix and reports the axis-aligned box around
 * it, both from the same size, so picture and bounds agree.
 */
#pragma once
// A plain-colour rectangle centred on its object (world units): a world object for script tests.
#include "engine/core/GameObject.hpp"
#include "engine/render/Renderer.hpp"

#include <algorithm>

namespace maz {

class ColorQuad : public Renderer {
    MAZ_COMPONENT(ColorQuad, Renderer)
public:
    Vec2 size{1, 1};
    Color color = Color::White();

    maz::Bounds Bounds() const override {
        const Affine m = transform().WorldMatrix();
        const float hx = size.x / 2, hy = size.y / 2;
        const Vec3 corners[4] = {m.Apply({-hx, -hy, 0}), m.Apply({hx, -hy, 0}), m.Apply({hx, hy, 0}),
                                 m.Apply({-hx, hy, 0})};
        // Starting at a corner keeps the origin out of the box. Rotation needs all four corners: a
        // 1x1 quad turned 45 degrees is about 1.41 wide.
        maz::Bounds b{corners[0], corners[0]};
        for (const Vec3& c : corners) {
            b.min = {std::min(b.min.x, c.x), std::min(b.min.y, c.y), std::min(b.min.z, c.z)};
            b.max = {std::max(b.max.x, c.x), std::max(b.max.y, c.y), std::max(b.max.z, c.z)};
        }
        return b;
    }
    void Draw(const RenderView& view) override {
        // Corner, then full extent: size 2x1 gives {-1, -0.5, 2, 1}.
        DrawSpriteQuad(view, nullptr, transform().WorldMatrix(), {-size.x / 2, -size.y / 2, size.x, size.y},
                       color);
    }
};

} // namespace maz
