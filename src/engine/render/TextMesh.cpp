/*
 * Estimates a culling box for a label in world units, and draws it by converting the same sizes to
 * pixels for the view. Both take the scale's absolute value, so a negative scale yields positive
 * sizes.
 */
#include "engine/render/TextMesh.hpp"

#include "engine/core/GameObject.hpp"

#include <algorithm>
#include <cmath>

namespace maz {

maz::Bounds TextMesh::Bounds() const {
    const Vec3 p = transform().position();
    if (text.empty()) return {p, p};
    size_t lines = 1, longest = 0, run = 0;
    // UTF-8 continuation bytes (10xxxxxx) are skipped, so a two-byte "é" adds one to the run.
    for (char ch : text) {
        if (ch == '\n') {
            ++lines;
            run = 0;
        } else if ((static_cast<unsigned char>(ch) & 0xc0) != 0x80) { // count code points
            longest = std::max(longest, ++run);
        }
    }
    const Vec3 s = transform().lossyScale();
    float w = static_cast<float>(longest) * fontSize * std::fabs(s.x);
    if (maxWidth > 0) {
        w = std::min(w, maxWidth * std::fabs(s.x));
        // Scale is left out because it would cancel. With longest 10, fontSize 1 and maxWidth 4
        // this adds 2 lines, so at scale 1 w is 4, h is 3.9 and r is 4.
        lines += static_cast<size_t>(static_cast<float>(longest) * fontSize / maxWidth);
    }
    float h = static_cast<float>(lines) * 1.3f * fontSize * std::fabs(s.y);
    float r = std::max(w, h); // any alignment, any rotation
    return {{p.x - r, p.y - r, p.z}, {p.x + r, p.y + r, p.z}};
}

void TextMesh::Draw(const RenderView& view) {
    if (text.empty() || color.a <= 0) return;
    const Vec3 s = transform().lossyScale();
    const float px = fontSize * view.pixelsPerUnit * std::fabs(s.y);
    // A zero x scale must stop here, or wrap below would become 0, the value passed for unwrapped
    // text.
    if (px < 1.0f || s.x == 0) return;
    const float wrap = maxWidth > 0 ? maxWidth * view.pixelsPerUnit * std::fabs(s.x) : 0;
    view.graphics.DrawText(text, view.ToScreen(transform().position()), px, bold, color, alignment, wrap,
                           transform().rotationZ());
}

} // namespace maz
