#pragma once
// How readable the texts on screen are: the size each is drawn at and the contrast of its ink with
// what lies behind it, measured on the drawn frame. A text is drawn twice, with and without it; the
// pixels it changes most are its ink, the same pixels without it are its background, and their
// contrast is the ratio of the two luminances (1 none, 21 black on white).
//
// Interface and in-level texts are held to the same marks: at least 30 reference pixels high (a
// 1080x1920 screen; 15 pixels at 540x960) and a contrast of at least 2 - what the weakest interface
// texts meet (white labels on the green and orange buttons and banners measure 2.05-2.4). A disabled
// button's label is faded on purpose and not held to it.
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/TextMesh.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "ui/SubmitButton.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace maz::test {

inline constexpr float kMinTextReferencePixels = 30;
inline constexpr float kMinTextContrast = 2.0f;

struct TextReading {
    std::string path; // parent/name, enough to find it
    std::string text;
    float referencePixels = 0; // drawn size on a 1080x1920 reference screen
    float contrast = 1;
    int inkPixels = 0; // 0: not seen on screen (covered, off screen, invisible or a sliver)
};

inline float RelativeLuminance(Color c) {
    auto lin = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
}

inline float ContrastRatio(float la, float lb) {
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

namespace detail {

struct PixelBox {
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1; // inclusive, origin bottom-left
};

inline PixelBox BoxOf(Vec2 a, Vec2 b, int margin, int w, int h) {
    PixelBox r;
    r.x0 = std::max(0, static_cast<int>(std::floor(std::min(a.x, b.x))) - margin);
    r.y0 = std::max(0, static_cast<int>(std::floor(std::min(a.y, b.y))) - margin);
    r.x1 = std::min(w - 1, static_cast<int>(std::ceil(std::max(a.x, b.x))) + margin);
    r.y1 = std::min(h - 1, static_cast<int>(std::ceil(std::max(a.y, b.y))) + margin);
    return r;
}

inline std::vector<Color> Read(Graphics& g, const PixelBox& b) {
    return g.ReadPixels(b.x0, b.y0, b.x1 - b.x0 + 1, b.y1 - b.y0 + 1);
}

// Draws the scene with and without the text (hidden by `show`) and compares them in the box.
inline void MeasureInk(Scene& scene, Graphics& g, const PixelBox& box, const std::function<void(bool)>& show,
                       TextReading& out) {
    if (box.x1 < box.x0 || box.y1 < box.y0) return;
    RenderScene(scene, g);
    const std::vector<Color> with = Read(g, box);
    show(false);
    RenderScene(scene, g);
    const std::vector<Color> without = Read(g, box);
    show(true);
    std::vector<float> diff(with.size());
    float most = 0;
    for (size_t i = 0; i < with.size(); ++i) {
        diff[i] = std::fabs(with[i].r - without[i].r) + std::fabs(with[i].g - without[i].g) +
                  std::fabs(with[i].b - without[i].b);
        most = std::max(most, diff[i]);
    }
    if (most < 0.05f) return;
    double ink = 0, behind = 0;
    int n = 0;
    for (size_t i = 0; i < with.size(); ++i)
        if (diff[i] >= most * 0.5f) {
            ink += RelativeLuminance(with[i]);
            behind += RelativeLuminance(without[i]);
            ++n;
        }
    if (n < 8) return; // a sliver at the screen's edge, not a readable text
    out.inkPixels = n;
    out.contrast = ContrastRatio(static_cast<float>(ink / n), static_cast<float>(behind / n));
}

inline std::string PathOf(const GameObject& g) {
    const GameObject* p = g.parent();
    return (p ? p->name() + "/" : std::string()) + g.name();
}

} // namespace detail

// Every text shown now (UI texts on drawn canvases and texts in the world) that `wanted` accepts
// (all when empty). The frame is drawn again for each text.
inline std::vector<TextReading> ReadTexts(Scene& scene, Graphics& g,
                                          const std::function<bool(const GameObject&)>& wanted = {}) {
    const int w = g.Width(), h = g.Height();
    const Vec2 screen{static_cast<float>(w), static_cast<float>(h)};
    const float reference = Canvas::ScaleFactorFor(CanvasScaleMode::FitInside, {1080, 1920}, w, h);
    std::vector<TextReading> out;
    for (Component* c : scene.AllComponentsOfType(Text::StaticType())) {
        auto* t = static_cast<Text*>(c);
        if (!t->isActiveAndEnabled() || t->text().empty() || t->color.a <= 0.01f) continue;
        if (wanted && !wanted(t->gameObject())) continue;
        TextReading r;
        r.path = detail::PathOf(t->gameObject());
        r.text = t->text();
        r.referencePixels = t->fontSize * t->rectTransform().pixelScale() / reference;
        const Rect rect = t->rectTransform().screenRect();
        const int margin = static_cast<int>(t->fontSize * t->rectTransform().pixelScale()) + 2;
        detail::MeasureInk(
            scene, g, detail::BoxOf(rect.Min(), rect.Max(), margin, w, h),
            [t](bool on) { t->SetEnabled(on); }, r);
        out.push_back(r);
    }
    const std::vector<Camera*> cameras = Camera::AllInDrawOrder(scene);
    for (Component* c : scene.AllComponentsOfType(TextMesh::StaticType())) {
        auto* t = static_cast<TextMesh*>(c);
        if (!t->isActiveAndEnabled() || t->text.empty() || t->color.a <= 0.01f) continue;
        if (wanted && !wanted(t->gameObject())) continue;
        const Camera* cam = nullptr; // the last camera to draw its layer
        for (Camera* k : cameras)
            if ((k->cullingMask >> t->gameObject().layer()) & 1u) cam = k;
        if (!cam) continue;
        TextReading r;
        r.path = detail::PathOf(t->gameObject());
        r.text = t->text;
        const float ppu = cam->ViewSize(screen).y > 0 ? screen.y / cam->ViewSize(screen).y : 0;
        r.referencePixels = t->fontSize * std::fabs(t->transform().lossyScale().y) * ppu / reference;
        const Bounds b = t->Bounds();
        const Vec3 lo = cam->WorldToScreenPoint(b.min, screen), hi = cam->WorldToScreenPoint(b.max, screen);
        detail::MeasureInk(
            scene, g, detail::BoxOf({lo.x, lo.y}, {hi.x, hi.y}, 2, w, h), [t](bool on) { t->SetEnabled(on); },
            r);
        out.push_back(r);
    }
    return out;
}

// A text on a button that cannot be pressed now (drawn faded on purpose).
inline bool OnDisabledButton(const GameObject& g) {
    for (const GameObject* p = &g; p; p = p->parent())
        if (const auto* b = p->GetComponent<Button>()) {
            const auto* submit = dynamic_cast<const SubmitButton*>(b);
            return !b->interactable() || (submit && !submit->isButtonEnabled());
        }
    return false;
}

inline std::string Describe(const TextReading& r) {
    return r.path + " \"" + r.text + "\": " + std::to_string(r.referencePixels) + " reference px, contrast " +
           std::to_string(r.contrast);
}

} // namespace maz::test
