#pragma once
// Text in the world (labels over pieces, speech bubbles): centred on its object's position
// vertically, aligned horizontally by `alignment`; "\n" breaks lines. Sizes are world units and
// follow the object's scale and z rotation.
#include "engine/render/Graphics.hpp"
#include "engine/render/Renderer.hpp"

#include <string>

namespace maz {

class TextMesh : public Renderer {
    MAZ_COMPONENT(TextMesh, Renderer)
public:
    std::string text;
    float fontSize = 1; // world units
    Color color = Color::White();
    TextAlign alignment = TextAlign::Center;
    bool bold = false;
    float maxWidth = 0; // world units; > 0 wraps

    // A generous estimate (text is measured only when drawn): enough for culling.
    maz::Bounds Bounds() const override;
    void Draw(const RenderView& view) override;
};

} // namespace maz
