/*
 * The pill is rescaled from an estimate of the text's size, using the longest line for the width
 * and the number of lines for the height.
 */
#include "maze/decor/TextBackingComponent.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TextMesh.hpp"

#include <algorithm>

namespace maz {

namespace {
constexpr float kBoldEmPerChar = 0.62f; // the bold face's average advance
} // namespace

Vec2 TextBackingComponent::FittedSize() const {
    const TextMesh* t = text.Get();
    if (!t) return {0, 0};
    size_t longest = 0, line = 0;
    for (char c : t->text) {
        if (c == '\n') {
            line = 0;
            continue;
        }
        // In UTF-8 the bytes after a character's first have the form 10xxxxxx, so "é" counts once.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++line; // count characters, not bytes
        longest = std::max(longest, line);
    }
    size_t lines = 1 + static_cast<size_t>(std::count(t->text.begin(), t->text.end(), '\n'));
    const float em = t->fontSize;
    const float h = em * (height + static_cast<float>(lines - 1) * 1.2f);
    // Never narrower than high. With the default padding, five characters at font size 10 give 10
    // * (5 * 0.62 + 1.8) = 49 wide and 14.5 high.
    const float w = std::max(h, em * (static_cast<float>(longest) * kBoldEmPerChar + 2 * padding));
    return {w, h};
}

void TextBackingComponent::Fit() {
    SpriteRenderer* sr = backing.Get();
    const TextMesh* t = text.Get();
    if (!sr) return;
    const bool shown = t && t->isActiveAndEnabled() && !t->text.empty() && t->color.a > 0.01f;
    sr->SetEnabled(shown);
    if (!shown || !sr->sprite) return;
    const Vec2 size = FittedSize();
    const Vec2 units = sr->sprite->SizeUnits();
    // Guards the division below against a sprite without size.
    if (units.x <= 0 || units.y <= 0) return;
    sr->transform().SetLocalScale({size.x / units.x, size.y / units.y, 1});
}

} // namespace maz
