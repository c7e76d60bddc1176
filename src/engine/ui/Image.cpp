/*
 * Turns an element's rect into textured quads in local space and draws them. BuildQuads first
 * settles the effective image type, then narrows the rect for preserveAspect, then emits a single
 * box, up to nine slices, or a partial box or triangle fan for a fill. Draw maps the corners of
 * these quads to screen pixels through the context and submits them with the tinted colour. The
 * geometry is rebuilt on every Draw, so a changed rect, sprite or fill needs no invalidation.
 */
#include "engine/ui/Image.hpp"

#include "engine/render/Graphics.hpp"
#include "engine/ui/RectTransform.hpp"

#include <algorithm>
#include <cmath>

namespace maz {

namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kReferencePixelsPerUnit = 100;

Vec2 UvOf(Vec2 p, const Rect& r) {
    // An empty rect side maps to 0 instead of dividing by zero.
    return {r.w != 0 ? (p.x - r.x) / r.w : 0, r.h != 0 ? (p.y - r.y) / r.h : 0};
}

UiQuad Box(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1) {
    return UiQuad{{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}}};
}

// Where a ray from the rect's centre at angle a leaves the rect.
Vec2 EdgePoint(const Rect& r, float a) {
    Vec2 c = r.Center();
    float dx = std::cos(a), dy = std::sin(a);
    float hw = r.w / 2, hh = r.h / 2;
    // A ray almost parallel to a pair of sides cannot reach them, so a huge distance lets the
    // other axis win the min. In a 200x100 rect at angle 0, sx is 100 and the ray ends in the
    // middle of the right edge.
    float sx = std::fabs(dx) > 1e-7f ? hw / std::fabs(dx) : 1e30f;
    float sy = std::fabs(dy) > 1e-7f ? hh / std::fabs(dy) : 1e30f;
    float s = std::min(sx, sy);
    return {c.x + dx * s, c.y + dy * s};
}

float Wrap2Pi(float a) {
    // fmod keeps the sign of its input, so a negative angle needs a full turn added: -pi/2 becomes
    // 3pi/2.
    a = std::fmod(a, 2 * kPi);
    return a < 0 ? a + 2 * kPi : a;
}

// Emits a fan of triangles around the centre. In a square, a clockwise fill of 0.25 from the
// bottom sweeps pi/2 and passes the bottom-left corner at pi/4, which gives two triangles.
void Radial(const Rect& r, float fill, int origin, bool clockwise, std::vector<UiQuad>& out) {
    static const float kStart[4] = {-kPi / 2, 0, kPi / 2, kPi}; // bottom, right, top, left
    const float start = kStart[std::clamp(origin, 0, 3)];
    const float sweep = fill * 2 * kPi;
    const float dir = clockwise ? -1.0f : 1.0f;
    const Vec2 c = r.Center();
    // Break the sweep at the corners so each piece lies against a single edge.
    std::vector<float> cuts{0};
    const Vec2 corners[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
    for (const Vec2& k : corners) {
        float a = std::atan2(k.y - c.y, k.x - c.x);
        float t = Wrap2Pi(clockwise ? start - a : a - start);
        // Corners lying on either end of the sweep are left out, as they would add triangles
        // without area.
        if (t > 1e-6f && t < sweep - 1e-6f) cuts.push_back(t);
    }
    cuts.push_back(sweep);
    std::sort(cuts.begin(), cuts.end());
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
        Vec2 a = EdgePoint(r, start + dir * cuts[i]);
        Vec2 b = EdgePoint(r, start + dir * cuts[i + 1]);
        out.push_back(UiQuad{{c, a, b, b}, {UvOf(c, r), UvOf(a, r), UvOf(b, r), UvOf(b, r)}});
    }
}

} // namespace

std::vector<UiQuad> Image::BuildQuads() const {
    std::vector<UiQuad> out;
    Rect r = rectTransform().rect();
    if (r.w <= 0 || r.h <= 0) return out;

    ImageType kind = type;
    if (kind == ImageType::Simple && _fillAmount < 1) kind = ImageType::Filled;
    // This fallback also guarantees that the Sliced case below has a sprite to dereference.
    if (kind == ImageType::Sliced && (!sprite || !sprite->HasBorder())) kind = ImageType::Simple;

    if (preserveAspect && sprite && sprite->width > 0 && sprite->height > 0 && kind != ImageType::Sliced) {
        float aspect = static_cast<float>(sprite->width) / static_cast<float>(sprite->height);
        Vec2 c = r.Center();
        // The longer side shrinks around the rect's centre, not its pivot: a square sprite in a
        // 200x100 rect is drawn 100x100, moved in by 50 on the left.
        if (r.w / r.h > aspect) {
            float w = r.h * aspect;
            r = {c.x - w / 2, r.y, w, r.h};
        } else {
            float h = r.w / aspect;
            r = {r.x, c.y - h / 2, r.w, h};
        }
    }

    switch (kind) {
    case ImageType::Simple:
        out.push_back(Box(r.x, r.y, r.x + r.w, r.y + r.h, 0, 0, 1, 1));
        break;
    case ImageType::Sliced: {
        const auto& b = sprite->border;
        // Converts border pixels to canvas units: a 20 pixel border at 200 pixels per unit becomes
        // 10 units.
        float k = kReferencePixelsPerUnit / (sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : 100);
        float L = static_cast<float>(b[0]) * k, B = static_cast<float>(b[1]) * k;
        float R = static_cast<float>(b[2]) * k, T = static_cast<float>(b[3]) * k;
        if (L + R > r.w) { // too narrow for the borders: shrink them alike
            // Borders of 30 and 10 in a rect 20 wide scale by 0.5 to 15 and 5, which leaves no
            // middle column.
            float s = r.w / (L + R);
            L *= s;
            R *= s;
        }
        if (B + T > r.h) {
            float s = r.h / (B + T);
            B *= s;
            T *= s;
        }
        float sw = static_cast<float>(std::max(sprite->width, 1)),
              sh = static_cast<float>(std::max(sprite->height, 1));
        const float xs[4] = {r.x, r.x + L, r.x + r.w - R, r.x + r.w};
        const float ys[4] = {r.y, r.y + B, r.y + r.h - T, r.y + r.h};
        // Texture cuts use the unscaled border pixels, so squeezed borders still show all of their
        // art.
        const float us[4] = {0, static_cast<float>(b[0]) / sw, 1 - static_cast<float>(b[2]) / sw, 1};
        const float vs[4] = {0, static_cast<float>(b[1]) / sh, 1 - static_cast<float>(b[3]) / sh, 1};
        // Cells without width or height are skipped, for example the column of a zero border.
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i)
                if (xs[i + 1] > xs[i] && ys[j + 1] > ys[j])
                    out.push_back(
                        Box(xs[i], ys[j], xs[i + 1], ys[j + 1], us[i], vs[j], us[i + 1], vs[j + 1]));
        break;
    }
    case ImageType::Filled: {
        const float f = _fillAmount;
        if (f <= 0) break;
        switch (fillMethod) {
        case FillMethod::Horizontal:
            // The texture is cropped with the box, not squeezed into it: a fill of 0.25 from the
            // right covers the last quarter of the rect with u from 0.75 to 1.
            if (fillOrigin == 1)
                out.push_back(Box(r.x + r.w * (1 - f), r.y, r.x + r.w, r.y + r.h, 1 - f, 0, 1, 1));
            else
                out.push_back(Box(r.x, r.y, r.x + r.w * f, r.y + r.h, 0, 0, f, 1));
            break;
        case FillMethod::Vertical:
            if (fillOrigin == 1)
                out.push_back(Box(r.x, r.y + r.h * (1 - f), r.x + r.w, r.y + r.h, 0, 1 - f, 1, 1));
            else
                out.push_back(Box(r.x, r.y, r.x + r.w, r.y + r.h * f, 0, 0, 1, f));
            break;
        case FillMethod::Radial360:
            if (f >= 1)
                out.push_back(Box(r.x, r.y, r.x + r.w, r.y + r.h, 0, 0, 1, 1));
            else
                Radial(r, f, fillOrigin, fillClockwise, out);
            break;
        }
        break;
    }
    }
    return out;
}

void Image::PrefetchArt() {
    if (sprite && _fillAmount > 0 && drawColor().a > 0) Resources::PrefetchPixels(*sprite);
}

void Image::Draw(const UiDrawContext& ctx) {
    Color c = drawColor();
    if (c.a <= 0) return;
    for (const UiQuad& q : BuildQuads()) {
        Vec2 corners[4];
        for (int i = 0; i < 4; ++i)
            corners[i] = ctx.ToScreen(q.pos[i]);
        ctx.graphics.DrawQuad(sprite.get(), corners, q.uv, c);
    }
}

} // namespace maz
