/*
 * Draws pictures in software from distance functions and stores them as PNG. A Shape pairs a
 * function giving the distance in pixels to its edge, negative inside, with a box that limits the
 * pixels visited; operators build new shapes that hold copies of their parts. Canvas::fill turns
 * the distance into coverage, asks a Paint for the colour and lays it over what is there. Pixels
 * are floats with colour already multiplied by alpha, and are divided back when exported as bytes.
 * The y axis points down, and blob stacks several fills into a finished cartoon look.
 */
#include "Canvas.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

namespace art {

namespace {
float clamp01(float v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}
float len(float x, float y) {
    return std::sqrt(x * x + y * y);
}
constexpr float kInf = 1e9f;
} // namespace

Col hex(uint32_t rgb, float a) {
    return {float((rgb >> 16) & 255) / 255.0f, float((rgb >> 8) & 255) / 255.0f, float(rgb & 255) / 255.0f,
            a};
}
// Alpha is blended along with the colour, and t is not limited here: the gradients clamp it before
// they call.
Col mix(Col a, Col b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
Col lighten(Col c, float t) {
    // The white target carries the colour's own alpha, so lightening changes no transparency;
    // darken does the same with black.
    return mix(c, Col{1, 1, 1, c.a}, t);
}
Col darken(Col c, float t) {
    return mix(c, Col{0, 0, 0, c.a}, t);
}
Col withA(Col c, float a) {
    return {c.r, c.g, c.b, a};
}

Box unite(Box a, Box b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}
// Boxes that do not meet give a result with x1 < x0 or y1 < y0, which leaves the pixel loops
// little or nothing to visit.
Box intersect(Box a, Box b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

Shape circle(float cx, float cy, float r) {
    return {[=](float x, float y) { return len(x - cx, y - cy) - r; }, {cx - r, cy - r, cx + r, cy + r}};
}

Shape ellipse(float cx, float cy, float rx, float ry) {
    return {[=](float x, float y) {
                float px = (x - cx), py = (y - cy);
                // An estimate of the distance: k0 is 1 on the edge, and dividing by k1 turns the
                // excess into pixels. With radii 20 and 10, a point 22 right of the centre has k0
                // = 1.1 and k1 = 0.055, giving 1.1 x 0.1 / 0.055 = 2.
                float k0 = len(px / rx, py / ry);
                float k1 = len(px / (rx * rx), py / (ry * ry));
                // At the centre k1 is 0 and the division would fail; the nearest edge lies the
                // smaller radius away.
                if (k1 < 1e-6f) return -std::min(rx, ry);
                return k0 * (k0 - 1.0f) / k1;
            },
            {cx - rx, cy - ry, cx + rx, cy + ry}};
}

Shape rrect(float cx, float cy, float hw, float hh, float r) {
    // A corner radius larger than a half side would make the inner rectangle negative. Asking for
    // 99 on half sides 20 and 10 gives 10, a pill.
    r = std::min(r, std::min(hw, hh));
    return {[=](float x, float y) {
                // Measured from the inner rectangle spanned by the corner centres. Outside it the
                // first term is the distance to it, inside it the second term is the negative
                // depth; taking off r then rounds the corners.
                float qx = std::fabs(x - cx) - (hw - r), qy = std::fabs(y - cy) - (hh - r);
                return len(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
            },
            {cx - hw, cy - hh, cx + hw, cy + hh}};
}

Shape capsule(float ax, float ay, float bx, float by, float r) {
    return {[=](float x, float y) {
                float px = x - ax, py = y - ay, ex = bx - ax, ey = by - ay;
                float ee = ex * ex + ey * ey;
                // The nearest place on the segment, as a fraction of its length and held to its
                // ends. Equal end points leave ee at 0, and the capsule becomes a circle.
                float t = ee > 0 ? clamp01((px * ex + py * ey) / ee) : 0.0f;
                return len(px - ex * t, py - ey * t) - r;
            },
            {std::min(ax, bx) - r, std::min(ay, by) - r, std::max(ax, bx) + r, std::max(ay, by) + r}};
}

// Needs at least one vertex. The outline closes itself, because the first edge runs from the last
// vertex to the first.
Shape polygon(std::vector<std::pair<float, float>> v) {
    Box b{kInf, kInf, -kInf, -kInf};
    for (auto& p : v) {
        b.x0 = std::min(b.x0, p.first);
        b.y0 = std::min(b.y0, p.second);
        b.x1 = std::max(b.x1, p.first);
        b.y1 = std::max(b.y1, p.second);
    }
    return {[v](float x, float y) {
                size_t n = v.size();
                float dx0 = x - v[0].first, dy0 = y - v[0].second;
                float d = dx0 * dx0 + dy0 * dy0;
                float s = 1.0f;
                for (size_t i = 0, j = n - 1; i < n; j = i, i++) {
                    float ex = v[j].first - v[i].first, ey = v[j].second - v[i].second;
                    float wx = x - v[i].first, wy = y - v[i].second;
                    float t = clamp01((wx * ex + wy * ey) / (ex * ex + ey * ey));
                    float bx = wx - ex * t, by = wy - ey * t;
                    d = std::min(d, bx * bx + by * by);
                    // Each edge that a horizontal line from the point crosses flips the sign, so
                    // an odd number of crossings means inside. One end is tested with >= and the
                    // other with <, so a corner shared by two edges is not counted twice.
                    bool c1 = y >= v[i].second, c2 = y<v[j].second, c3 = ex * wy> ey * wx;
                    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
                }
                return s * std::sqrt(d);
            },
            b};
}

Shape star(float cx, float cy, float R, float r, int n, float rot) {
    std::vector<std::pair<float, float>> pts;
    for (int i = 0; i < 2 * n; ++i) {
        // Starts a quarter turn back, which is straight up with y pointing down. A five-pointed
        // star steps 36 degrees, alternating between outer and inner radius.
        float a = rot - float(M_PI) / 2 + float(i) * float(M_PI) / float(n);
        float rr = (i % 2 == 0) ? R : r;
        pts.push_back({cx + std::cos(a) * rr, cy + std::sin(a) * rr});
    }
    return polygon(pts);
}

Shape regular(float cx, float cy, float R, int n, float rot) {
    std::vector<std::pair<float, float>> pts;
    for (int i = 0; i < n; ++i) {
        float a = rot - float(M_PI) / 2 + float(i) * 2.0f * float(M_PI) / float(n);
        pts.push_back({cx + std::cos(a) * R, cy + std::sin(a) * R});
    }
    return polygon(pts);
}

Shape heart(float cx, float cy, float s) {
    Shape l = circle(cx - s * 0.5f, cy - s * 0.25f, s * 0.55f);
    Shape r = circle(cx + s * 0.5f, cy - s * 0.25f, s * 0.55f);
    Shape t =
        polygon({{cx - s * 1.02f, cy - s * 0.05f}, {cx + s * 1.02f, cy - s * 0.05f}, {cx, cy + s * 1.0f}});
    // The circles are joined plainly, which keeps the notch between them sharp; the smooth blend
    // softens the seam with the triangle. For s = 100 the heart reaches from 80 above the centre
    // to its tip 100 below.
    return smoothUnion(l | r, t, s * 0.15f);
}

Shape halfplane(float nx, float ny, float c) {
    float l = len(nx, ny);
    // Covers the side where nx * x + ny * y is below c. Dividing by the normal's length keeps the
    // result in pixels: normal (3, 4) with c = 10 puts the edge 2 from the origin. The normal must
    // not be zero.
    return {[=](float x, float y) { return (nx * x + ny * y - c) / l; }, Box{}};
}

Shape arc(float cx, float cy, float r, float a0, float a1, float w) {
    float ax = cx + std::cos(a0) * r, ay = cy + std::sin(a0) * r;
    float bx = cx + std::cos(a1) * r, by = cy + std::sin(a1) * r;
    return {[=](float x, float y) {
                float a = std::atan2(y - cy, x - cx);
                float t = a;
                // atan2 answers between -pi and pi, so whole turns are added until the angle
                // reaches a0. For a0 = 3 and a1 = 4 an angle of -2.5 becomes 3.78 and counts as
                // inside. This expects a1 not below a0, and a0 not below -pi.
                while (t < a0)
                    t += 2.0f * float(M_PI);
                if (t <= a1) return std::fabs(len(x - cx, y - cy) - r) - w * 0.5f;
                // Past the ends the distance runs to the nearer end point, which gives the stroke
                // round caps.
                return std::min(len(x - ax, y - ay), len(x - bx, y - by)) - w * 0.5f;
            },
            {cx - r - w, cy - r - w, cx + r + w, cy + r + w}};
}

Shape operator|(const Shape& a, const Shape& b) {
    return {[a, b](float x, float y) { return std::min(a(x, y), b(x, y)); }, unite(a.box, b.box)};
}
Shape operator&(const Shape& a, const Shape& b) {
    return {[a, b](float x, float y) { return std::max(a(x, y), b(x, y)); }, intersect(a.box, b.box)};
}
Shape operator-(const Shape& a, const Shape& b) {
    // Cutting away cannot enlarge a shape, so the first box still fits.
    return {[a, b](float x, float y) { return std::max(a(x, y), -b(x, y)); }, a.box};
}
Shape offset(const Shape& a, float k) {
    // A positive k grows the shape and a negative one shrinks it. When shrinking, the old box is
    // kept; it is merely looser than needed.
    return {[a, k](float x, float y) { return a(x, y) - k; }, a.box.grow(std::max(k, 0.0f))};
}
Shape ringOf(const Shape& a, float w) {
    return {[a, w](float x, float y) { return std::fabs(a(x, y)) - w * 0.5f; }, a.box.grow(w)};
}
Shape move(const Shape& a, float dx, float dy) {
    Box b = a.box;
    return {[a, dx, dy](float x, float y) { return a(x - dx, y - dy); },
            {b.x0 + dx, b.y0 + dy, b.x1 + dx, b.y1 + dy}};
}
Shape rotate(const Shape& a, float cx, float cy, float ang) {
    float c = std::cos(ang), s = std::sin(ang);
    Box b = a.box;
    float rad = 0;
    // The farthest corner from the pivot gives a radius that holds the shape at any angle, at the
    // price of a larger box.
    for (float px : {b.x0, b.x1})
        for (float py : {b.y0, b.y1})
            rad = std::max(rad, len(px - cx, py - cy));
    // A box without limits stays without limits, rather than becoming a circle's box around a huge
    // radius.
    Box nb = b.x0 < -1e8f ? Box{} : Box{cx - rad, cy - rad, cx + rad, cy + rad};
    return {[a, c, s, cx, cy](float x, float y) {
                float px = x - cx, py = y - cy;
                // Turns the sampled point backwards, which turns the shape forwards: a positive
                // angle is clockwise on screen.
                return a(cx + px * c + py * s, cy - px * s + py * c);
            },
            nb};
}
Shape scale(const Shape& a, float cx, float cy, float sx, float sy) {
    Box b = a.box;
    // Stretching distorts distances, so the smaller factor is used to avoid overstating them. At 2
    // by 1 a point 4 px out sideways reports 2, which makes soft edges wider in that direction.
    // Both factors have to be positive.
    float m = std::min(sx, sy);
    return {
        [a, cx, cy, sx, sy, m](float x, float y) { return a(cx + (x - cx) / sx, cy + (y - cy) / sy) * m; },
        {cx + (b.x0 - cx) * sx, cy + (b.y0 - cy) * sy, cx + (b.x1 - cx) * sx, cy + (b.y1 - cy) * sy}};
}
Shape wobble(const Shape& a, float amp, float freq, uint32_t seed) {
    return {[a, amp, freq, seed](float x, float y) {
                // The noise is spread from 0..1 to -1..1, so the edge moves by up to amp either
                // way, hence the larger box. A freq of 0.1 gives bumps about 10 px wide.
                return a(x, y) + amp * (valueNoise(x * freq, y * freq, seed) * 2.0f - 1.0f);
            },
            a.box.grow(amp)};
}
Shape smoothUnion(const Shape& a, const Shape& b, float k) {
    return {[a, b, k](float x, float y) {
                float d1 = a(x, y), d2 = b(x, y);
                // Where the distances differ by k or more, h is 0 or 1 and the result is the plain
                // minimum. Where they are equal it drops by k / 4: with k = 8, two distances of 2
                // give 0, so the joint is filled in. k must not be 0.
                float h = clamp01(0.5f + 0.5f * (d2 - d1) / k);
                return d2 + (d1 - d2) * h - k * h * (1.0f - h);
            },
            unite(a.box, b.box)};
}

Paint solid(Col c) {
    return [c](float, float) { return c; };
}
Paint vgrad(float y0, Col c0, float y1, Col c1) {
    // Beyond either end the end colour continues; y0 and y1 have to differ.
    return [=](float, float y) { return mix(c0, c1, clamp01((y - y0) / (y1 - y0))); };
}
Paint hgrad(float x0, Col c0, float x1, Col c1) {
    return [=](float x, float) { return mix(c0, c1, clamp01((x - x0) / (x1 - x0))); };
}
Paint radial(float cx, float cy, float r, Col c0, Col c1) {
    return [=](float x, float y) { return mix(c0, c1, clamp01(len(x - cx, y - cy) / r)); };
}

float hash01(int x, int y, uint32_t seed) {
    // Unsigned arithmetic wraps by definition, and nothing is remembered between calls, so the
    // same cell and seed give the same value in each run and drawings can be repeated.
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // 24 bits fit a float exactly, so the result stays below 1.
    return float(h & 0xffffff) / float(0x1000000);
}

float valueNoise(float x, float y, uint32_t seed) {
    // Rounds down rather than toward zero: -0.3 lies in cell -1 at 0.7, so the pattern runs on
    // across the axes without a mirrored cell.
    int ix = int(std::floor(x)), iy = int(std::floor(y));
    float fx = x - float(ix), fy = y - float(iy);
    // Flattens the slope at the cell borders, where straight blending would show creases.
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    float a = hash01(ix, iy, seed), b = hash01(ix + 1, iy, seed);
    float c = hash01(ix, iy + 1, seed), d = hash01(ix + 1, iy + 1, seed);
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

Canvas::Canvas(int w, int h) : w_(w), h_(h), px_(size_t(w) * size_t(h), Col{0, 0, 0, 0}) {}

void Canvas::over(int x, int y, Col c, float cov) {
    Col& d = px_[size_t(y) * w_ + x];
    float a = c.a * cov;
    d.r = c.r * a + d.r * (1 - a);
    d.g = c.g * a + d.g * (1 - a);
    d.b = c.b * a + d.b * (1 - a);
    d.a = a + d.a * (1 - a);
}

// Replaces the pixels instead of blending, so clearing to a transparent colour erases.
void Canvas::clear(Col c) {
    for (auto& p : px_)
        p = {c.r * c.a, c.g * c.a, c.b * c.a, c.a};
}

void Canvas::fill(const Shape& s, const Paint& p, float soft, float alpha) {
    // The soft edge reaches outside the shape, so the box grows with it before it is clipped to
    // the canvas.
    Box b = s.box.grow(soft + 1);
    int x0 = std::max(0, int(std::floor(b.x0))), y0 = std::max(0, int(std::floor(b.y0)));
    int x1 = std::min(w_, int(std::ceil(b.x1)) + 1), y1 = std::min(h_, int(std::ceil(b.y1)) + 1);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            float fx = float(x) + 0.5f, fy = float(y) + 0.5f;
            // Half covered on the edge, full at soft / 2 inside and none at soft / 2 outside. With
            // soft = 1, a pixel centre 0.25 outside is covered by 0.25. soft must be above 0.
            float cov = clamp01(0.5f - s(fx, fy) / soft);
            if (cov <= 0) continue;
            over(x, y, p(fx, fy), cov * alpha);
        }
}

void Canvas::fillAtop(const Shape& s, const Paint& p, float soft, float alpha) {
    Box b = s.box.grow(soft + 1);
    int x0 = std::max(0, int(std::floor(b.x0))), y0 = std::max(0, int(std::floor(b.y0)));
    int x1 = std::min(w_, int(std::ceil(b.x1)) + 1), y1 = std::min(h_, int(std::ceil(b.y1)) + 1);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            Col& d = px_[size_t(y) * w_ + x];
            // Paints only where something is drawn already and leaves the alpha as it is.
            if (d.a <= 0) continue;
            float fx = float(x) + 0.5f, fy = float(y) + 0.5f;
            float cov = clamp01(0.5f - s(fx, fy) / soft);
            if (cov <= 0) continue;
            Col c = p(fx, fy);
            float a = c.a * cov * alpha;
            // The new colour is weighted by the alpha already there, so the pixel stays correctly
            // multiplied and the silhouette does not change.
            d.r = c.r * a * d.a + d.r * (1 - a);
            d.g = c.g * a * d.a + d.g * (1 - a);
            d.b = c.b * a * d.a + d.b * (1 - a);
        }
}

void Canvas::blit(const Canvas& src, float dx, float dy, float sx, float sy, float alpha, bool flipX) {
    int x0 = std::max(0, int(std::floor(dx))), y0 = std::max(0, int(std::floor(dy)));
    int x1 = std::min(w_, int(std::ceil(dx + float(src.w_) * sx)));
    int y1 = std::min(h_, int(std::ceil(dy + float(src.h_) * sy)));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            // Maps the target pixel's centre back into the source. At double size, target pixel 0
            // lands on -0.25: three quarters of source pixel 0 and a quarter of the empty space
            // before it.
            float u = (float(x) + 0.5f - dx) / sx - 0.5f, v = (float(y) + 0.5f - dy) / sy - 0.5f;
            // Mirrors inside the source, so the target rectangle stays the same.
            if (flipX) u = float(src.w_) - 1.0f - u;
            int iu = int(std::floor(u)), iv = int(std::floor(v));
            float fu = u - float(iu), fv = v - float(iv);
            Col acc{0, 0, 0, 0};
            for (int k = 0; k < 4; ++k) {
                int su = iu + (k & 1), sv = iv + (k >> 1);
                float wgt = ((k & 1) ? fu : 1 - fu) * ((k >> 1) ? fv : 1 - fv);
                // Neighbours outside the source count as transparent and their weight is not
                // shared out, which fades the picture's borders.
                if (su < 0 || sv < 0 || su >= src.w_ || sv >= src.h_) continue;
                Col s = src.px_[size_t(sv) * src.w_ + su];
                acc.r += s.r * wgt;
                acc.g += s.g * wgt;
                acc.b += s.b * wgt;
                acc.a += s.a * wgt;
            }
            acc.r *= alpha;
            acc.g *= alpha;
            acc.b *= alpha;
            acc.a *= alpha;
            Col& d = px_[size_t(y) * w_ + x];
            d.r = acc.r + d.r * (1 - acc.a);
            d.g = acc.g + d.g * (1 - acc.a);
            d.b = acc.b + d.b * (1 - acc.a);
            d.a = acc.a + d.a * (1 - acc.a);
        }
}

void Canvas::speckle(const Shape& area, Col c, float spacing, float size, uint32_t seed) {
    // Limited to the canvas first, since an area without limits would give an enormous grid.
    Box b = intersect(area.box, Box{0, 0, float(w_), float(h_)});
    int gx0 = int(std::floor(b.x0 / spacing)), gx1 = int(std::ceil(b.x1 / spacing));
    int gy0 = int(std::floor(b.y0 / spacing)), gy1 = int(std::ceil(b.y1 / spacing));
    for (int gy = gy0; gy <= gy1; ++gy)
        for (int gx = gx0; gx <= gx1; ++gx) {
            // One dot per grid cell, shifted within it at random, which looks scattered but stays
            // even. The shifted seeds make x, y and size independent.
            float px = (float(gx) + hash01(gx, gy, seed)) * spacing;
            float py = (float(gy) + hash01(gx, gy, seed + 17)) * spacing;
            // Keeps dots whose centre lies at least `size` inside; the radius varies from 0.6 to
            // 1.2 times size.
            if (area(px, py) > -size) continue;
            float r = size * (0.6f + 0.6f * hash01(gx, gy, seed + 33));
            fill(circle(px, py, r), c);
        }
}

Canvas Canvas::scaled(int nw, int nh) const {
    Canvas out(nw, nh);
    float fx = float(w_) / float(nw), fy = float(h_) / float(nh);
    for (int y = 0; y < nh; ++y)
        for (int x = 0; x < nw; ++x) {
            // Averages the block of source pixels under each target pixel. From 10 to 4 pixels the
            // blocks are 0-1, 2-4, 5-6 and 7-9. When enlarging, the minimum of one pixel makes
            // this a plain repeat.
            int sx0 = int(float(x) * fx), sx1 = std::max(sx0 + 1, int(float(x + 1) * fx));
            int sy0 = int(float(y) * fy), sy1 = std::max(sy0 + 1, int(float(y + 1) * fy));
            Col acc{0, 0, 0, 0};
            int n = 0;
            for (int v = sy0; v < std::min(sy1, h_); ++v)
                for (int u = sx0; u < std::min(sx1, w_); ++u) {
                    const Col& s = px_[size_t(v) * w_ + u];
                    acc.r += s.r;
                    acc.g += s.g;
                    acc.b += s.b;
                    acc.a += s.a;
                    ++n;
                }
            if (n) acc = {acc.r / float(n), acc.g / float(n), acc.b / float(n), acc.a / float(n)};
            out.px_[size_t(y) * nw + x] = acc;
        }
    return out;
}

std::vector<uint8_t> Canvas::rgba8() const {
    std::vector<uint8_t> out(size_t(w_) * size_t(h_) * 4);
    for (size_t i = 0; i < px_.size(); ++i) {
        const Col& p = px_[i];
        float a = clamp01(p.a);
        uint8_t a8 = uint8_t(std::lround(a * 255.0f));
        // An alpha that rounds to 0 is written as all zeros, which also avoids dividing by zero
        // below.
        if (a8 == 0) {
            out[i * 4 + 0] = out[i * 4 + 1] = out[i * 4 + 2] = out[i * 4 + 3] = 0;
            continue;
        }
        // Stored PNG colours are not multiplied by alpha, so it is divided out: half-transparent
        // white, held as 0.5 in each channel, becomes 255, 255, 255, 128.
        out[i * 4 + 0] = uint8_t(std::lround(clamp01(p.r / a) * 255.0f));
        out[i * 4 + 1] = uint8_t(std::lround(clamp01(p.g / a) * 255.0f));
        out[i * 4 + 2] = uint8_t(std::lround(clamp01(p.b / a) * 255.0f));
        out[i * 4 + 3] = a8;
    }
    return out;
}

bool Canvas::savePng(const std::string& path) const {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::vector<uint8_t> data = rgba8();
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(data.data(), w_, h_, 32, w_ * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    int rc = IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    return rc == 0;
}

Canvas Canvas::loadPng(const std::string& path) {
    SDL_Surface* s = IMG_Load(path.c_str());
    // A failed load gives one transparent pixel and no error, so the size is the caller's hint.
    if (!s) return Canvas(1, 1);
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!conv) return Canvas(1, 1);
    Canvas c(conv->w, conv->h);
    const auto* px = static_cast<const uint8_t*>(conv->pixels);
    for (int y = 0; y < conv->h; ++y)
        for (int x = 0; x < conv->w; ++x) {
            // Rows are found through the pitch, because SDL may pad them beyond four bytes per
            // pixel.
            const uint8_t* p = px + y * conv->pitch + x * 4;
            float a = float(p[3]) / 255.0f;
            c.px_[size_t(y) * c.w_ + x] = {float(p[0]) / 255.0f * a, float(p[1]) / 255.0f * a,
                                           float(p[2]) / 255.0f * a, a};
        }
    SDL_FreeSurface(conv);
    return c;
}

Col inkFor(Col base) {
    return mix(darken(base, 0.55f), hex(0x3b2a35), 0.55f);
}

void blob(Canvas& c, const Shape& s, const Style& st) {
    Box b = s.box;
    float hgt = std::min(b.y1 - b.y0, 2000.0f);
    // Thickness of the shade and gloss bands: 14 % of the height, held between 2 and 16. A shape
    // 60 high gets 8.4, one 200 high gets 16.
    float k = std::clamp(hgt * 0.14f, 2.0f, 16.0f);
    Col ink = st.outlineTinted ? inkFor(st.base) : st.ink;
    // The layers go from back to front, each covering part of the one before. The shadow is cast
    // by the outlined silhouette, so it follows the outer rim.
    if (st.shadow > 0)
        c.fill(move(offset(s, st.outline), st.shadowDx, st.shadowDy), withA(hex(0x2a1620), 0.28f * st.shadow),
               3.0f);
    // The whole enlarged shape is filled with ink; the body drawn next covers all but the rim.
    if (st.outline > 0) c.fill(offset(s, st.outline), ink);
    c.fill(s, vgrad(b.y0, lighten(st.base, 0.16f), b.y1, darken(st.base, 0.12f)));
    // The shape minus a copy of itself moved up leaves a band along the lower edge. The gloss uses
    // the same trick downward, on a slightly shrunk shape, for a highlight set in from the top
    // edge.
    if (st.shade > 0) c.fill(s - move(s, 0, -k), withA(darken(st.base, 0.3f), st.shade), 1.5f);
    if (st.gloss > 0)
        c.fill(offset(s, -k * 0.35f) - move(s, 0, k * 0.9f), withA(hex(0xffffff), st.gloss), 1.5f);
}

void blob(Canvas& c, const Shape& s, Col base, float outline, float shadow) {
    // Whatever is not passed in keeps the defaults of Style.
    Style st;
    st.base = base;
    st.outline = outline;
    st.shadow = shadow;
    blob(c, s, st);
}

} // namespace art
