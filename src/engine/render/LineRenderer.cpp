/*
 * Stores a polyline and draws it as a strip of plain quads, one per segment. Draw turns the points
 * into screen pixels, drops repeats, computes one sideways offset per joint and lets neighbouring
 * quads share it.
 */
#include "engine/render/LineRenderer.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/Graphics.hpp"

#include <algorithm>
#include <cmath>

namespace maz {

void LineRenderer::SetPositionCount(int count) {
    count = std::max(0, count);
    // Taken before the resize. Shrinking to 0 forgets the last point, so growing again starts from
    // the origin.
    Vec3 fill = _points.empty() ? Vec3{} : _points.back();
    _points.resize(static_cast<size_t>(count), fill);
}

void LineRenderer::SetPosition(int index, Vec3 point) {
    if (index >= 0 && index < positionCount()) _points[static_cast<size_t>(index)] = point;
}

Vec3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? _points[static_cast<size_t>(index)] : Vec3{};
}

std::vector<Vec3> LineRenderer::WorldPoints() const {
    if (useWorldSpace) return _points;
    const Affine m = transform().WorldMatrix();
    std::vector<Vec3> out;
    out.reserve(_points.size());
    for (const Vec3& p : _points)
        out.push_back(m.Apply(p));
    return out;
}

// Without points this is the object's position. Otherwise the box around the world points grows by
// half the width in x and y, so a flat line is not culled while its edge still shows.
maz::Bounds LineRenderer::Bounds() const {
    std::vector<Vec3> pts = WorldPoints();
    if (pts.empty()) return Renderer::Bounds();
    maz::Bounds b{pts[0], pts[0]};
    for (const Vec3& p : pts) {
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y), std::min(b.min.z, p.z)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y), std::max(b.max.z, p.z)};
    }
    const float h = width * 0.5f;
    b.min = {b.min.x - h, b.min.y - h, b.min.z};
    b.max = {b.max.x + h, b.max.y + h, b.max.z};
    return b;
}

void LineRenderer::Draw(const RenderView& view) {
    if (color.a <= 0 || width <= 0) return;
    // Screen points without repeats.
    std::vector<Vec2> pts;
    for (const Vec3& p : WorldPoints()) {
        Vec2 s = view.ToScreen(p);
        // A segment of no length has no direction and so no normal. The limit is a squared
        // distance: points within 0.001 pixel count as one.
        if (pts.empty() || (s - pts.back()).SqrLength() > 1e-6f) pts.push_back(s);
    }
    bool closed = loop;
    // A last point equal to the first marks a ring. It is removed, and the closing segment takes
    // its place.
    if (pts.size() >= 3 && (pts.front() - pts.back()).SqrLength() <= 1e-6f) {
        pts.pop_back();
        closed = true;
    }
    const size_t n = pts.size();
    if (n < 2) return;
    // Closing two points would draw the same segment twice, which shows with a translucent colour.
    if (n == 2) closed = false;
    // Lines are at least one pixel wide. A width of 0.1 at 96 pixels per unit is 9.6 pixels, so
    // half is 4.8.
    const float half = std::max(width * view.pixelsPerUnit, 1.0f) * 0.5f;

    auto normalOf = [&](size_t i) { // of segment i -> i+1
        Vec2 d = (pts[(i + 1) % n] - pts[i]).Normalized();
        return Vec2{-d.y, d.x};
    };
    // Offset of each joint: the mitre, limited so sharp turns do not spike.
    std::vector<Vec2> offset(n);
    for (size_t i = 0; i < n; ++i) {
        bool hasPrev = closed || i > 0, hasNext = closed || i + 1 < n;
        Vec2 nPrev = hasPrev ? normalOf((i + n - 1) % n) : Vec2{};
        Vec2 nNext = hasNext ? normalOf(i) : Vec2{};
        // An open end has one segment only, so its normal serves for both sides and the end is cut
        // square.
        if (!hasPrev) nPrev = nNext;
        if (!hasNext) nNext = nPrev;
        Vec2 m = (nPrev + nNext).Normalized();
        float cosHalf = Vec2::Dot(m, nNext);
        if (m.SqrLength() < 0.5f || cosHalf < 0.25f) { // near reversal: no mitre
            m = nNext;
            cosHalf = 1;
        }
        // Dividing by the cosine keeps the width constant through the bend: at a right angle the
        // cosine is 0.707, so a half width of 4 becomes 5.66. The 0.25 limit above keeps a joint
        // within four half widths.
        offset[i] = m * (half / cosHalf);
    }
    static const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const size_t segments = closed ? n : n - 1;
    for (size_t i = 0; i < segments; ++i) {
        size_t j = (i + 1) % n;
        const Vec2 corners[4] = {pts[i] - offset[i], pts[j] - offset[j], pts[j] + offset[j],
                                 pts[i] + offset[i]};
        view.graphics.DrawQuad(nullptr, corners, uvs, color);
    }
}

} // namespace maz
