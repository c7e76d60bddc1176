#pragma once
// A small scene the program runs until the game's boot scene takes over: a camera, a few coloured
// blocks (one spins, one counts taps on it in a world-space label) and a screen-space canvas with
// the title "MAZ" and a button that counts its clicks.
//
// Objects scripts can reach: "Main Camera", "Floor", "Spinner", "TapBlock" (child "Label", a
// TextMesh "hits: N"), "TestCanvas", "Title" (Text "MAZ"), "TapButton" (child "Label", a Text
// "Taps: N"; each click also stores the count as the int pref "TestScene.Taps").
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/render/Renderer.hpp"

namespace maz {

class Scene;

// A plain-colour rectangle centred on its object (world units).
class ColorQuad : public Renderer {
    MAZ_COMPONENT(ColorQuad, Renderer)
public:
    Vec2 size{1, 1};
    Color color = Color::White();

    maz::Bounds Bounds() const override;
    void Draw(const RenderView& view) override;
};

void BuildTestScene(Scene& scene);

} // namespace maz
