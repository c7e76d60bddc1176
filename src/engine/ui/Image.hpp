#pragma once
// A UI image: a sprite (or, without one, a plain colour) stretched over the element's rect.
//   Simple: the whole sprite; preserveAspect fits it inside the rect keeping its proportions.
//   Sliced: the sprite's 9-slice border stays unscaled (border pixels are canvas units at 100
//           pixels per unit), the middle stretches.
//   Filled: only fillAmount of it (clamped to 0..1), horizontally, vertically or radially.
// A Simple image whose fillAmount is below 1 draws as Filled with its fillMethod, so a bar
// never silently ignores its fill.
#include "engine/resources/Resources.hpp"
#include "engine/ui/Graphic.hpp"

#include <vector>

namespace maz {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

// One quad in the element's local space (relative to the pivot): bl, br, tr, tl, with texture
// coordinates (v from the bottom). A triangle repeats its last corner.
struct UiQuad {
    Vec2 pos[4];
    Vec2 uv[4];
};

class Image : public Graphic {
    MAZ_COMPONENT(Image, Graphic)
public:
    SpritePtr sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right,
    // 2 top, 3 left (where the sweep starts).
    int fillOrigin = 0;
    bool fillClockwise = true; // radial
    bool preserveAspect = false;

    float fillAmount() const { return _fillAmount; }
    void SetFillAmount(float f) { _fillAmount = Clamp01(f); }

    // The geometry Draw sends to the graphics, for the current rect.
    std::vector<UiQuad> BuildQuads() const;

    void Draw(const UiDrawContext& ctx) override;
    void PrefetchArt() override;

private:
    float _fillAmount = 1;
};

} // namespace maz
