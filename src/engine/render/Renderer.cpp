/*
 * Draws a scene: it collects the enabled renderers, sorts them once, and lets each camera draw
 * those it can see, followed by camera passes and then overlays. It also holds the sprite helpers,
 * which map local rectangles through a world matrix and a RenderView to screen quads. A RenderView
 * bundles the backend with one camera's measures for the target's size, so culling and drawing use
 * the same numbers.
 */
#include "engine/render/Renderer.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/resources/Resources.hpp"

#include <algorithm>

namespace maz {

namespace {

// One pass for the whole process, shared by all scenes, unlike the hooks each RenderSystem keeps.
std::function<void(Scene&, Graphics&)>& GlobalOverlay() {
    static std::function<void(Scene&, Graphics&)> pass;
    return pass;
}

Vec2 ScreenOf(const Affine& world, const RenderView& view, float x, float y, float sx, float sy) {
    return view.ToScreen(world.Apply(Vec3{x * sx, y * sy, 0}));
}

} // namespace

// The size comes from the backend and not from Screen, so a target of another size still gets
// correct scale and culling.
RenderView::RenderView(Graphics& g, const Camera& cam)
    : graphics(g), camera(cam), screenSize{static_cast<float>(g.Width()), static_cast<float>(g.Height())} {
    cameraPosition = cam.transform().position().xy();
    pixelsPerUnit = cam.orthographicSize > 0 ? screenSize.y / (2.0f * cam.orthographicSize) : 0.0f;
    worldRect = cam.WorldRect(screenSize);
}

// A single point by default. A renderer that covers an area has to override this, or it is culled
// as soon as its position leaves the view.
maz::Bounds Renderer::Bounds() const {
    Vec3 p = transform().position();
    return {p, p};
}

float Renderer::SortDepth() const {
    return transform().position().z;
}

void DrawSpriteQuad(const RenderView& view, const Sprite* sprite, const Affine& world, Rect r, Color tint,
                    bool flipX, bool flipY, Rect uv) {
    // Flipping negates local coordinates, so it mirrors about the object's origin and not the
    // rectangle's centre: x from 1 to 3 becomes -1 to -3. Texture coordinates stay with their
    // corners, which mirrors the picture too.
    const float sx = flipX ? -1.0f : 1.0f, sy = flipY ? -1.0f : 1.0f;
    const Vec2 corners[4] = {
        ScreenOf(world, view, r.x, r.y, sx, sy), ScreenOf(world, view, r.x + r.w, r.y, sx, sy),
        ScreenOf(world, view, r.x + r.w, r.y + r.h, sx, sy), ScreenOf(world, view, r.x, r.y + r.h, sx, sy)};
    const Vec2 uvs[4] = {{uv.x, uv.y}, {uv.x + uv.w, uv.y}, {uv.x + uv.w, uv.y + uv.h}, {uv.x, uv.y + uv.h}};
    view.graphics.DrawQuad(sprite, corners, uvs, tint);
}

void DrawSpriteQuad(Graphics& g, const Camera& camera, const Sprite* sprite, const Affine& world,
                    Rect localRect, Color tint, bool flipX, bool flipY, Rect uvRect) {
    DrawSpriteQuad(RenderView(g, camera), sprite, world, localRect, tint, flipX, flipY, uvRect);
}

// Cuts r into up to nine cells whose corners keep their size while edges and middle stretch.
// Borders are in sprite pixels in the order left, bottom, right, top; borderScale turns them into
// the units of r. Returns how many entries of out were filled.
int SliceSprite(const Sprite& sprite, Rect r, float borderScale, SliceCell out[9]) {
    if (!sprite.HasBorder() || sprite.width <= 0 || sprite.height <= 0) {
        out[0] = {r, {0, 0, 1, 1}};
        return 1;
    }
    const float w = static_cast<float>(sprite.width), h = static_cast<float>(sprite.height);
    float l = sprite.border[0] * borderScale, b = sprite.border[1] * borderScale,
          rt = sprite.border[2] * borderScale, t = sprite.border[3] * borderScale;
    // Borders wider than the rectangle shrink in proportion: 30 and 10 in a width of 20 become 15
    // and 5. The middle column is then empty and gets skipped.
    if (l + rt > r.w && l + rt > 0) {
        float k = r.w / (l + rt);
        l *= k;
        rt *= k;
    }
    if (b + t > r.h && b + t > 0) {
        float k = r.h / (b + t);
        b *= k;
        t *= k;
    }
    const float xs[4] = {r.x, r.x + l, r.x + r.w - rt, r.x + r.w};
    const float ys[4] = {r.y, r.y + b, r.y + r.h - t, r.y + r.h};
    // Texture cuts use the unscaled border, so a shrunken corner still shows its whole picture: 20
    // of 100 pixels is 0.2.
    const float us[4] = {0, sprite.border[0] / w, 1 - sprite.border[2] / w, 1};
    const float vs[4] = {0, sprite.border[1] / h, 1 - sprite.border[3] / h, 1};
    int n = 0;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            Rect cell{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
            // Skipped cells leave no gap in out, so the count is the only guide to what is valid.
            if (cell.w <= 0 || cell.h <= 0) continue;
            out[n++] = {cell, {us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]}};
        }
    return n;
}

void DrawSlicedSprite(const RenderView& view, const Sprite& sprite, const Affine& world, Rect r, Color tint,
                      bool flipX, bool flipY) {
    SliceCell cells[9];
    // Borders are pixels while r is in world units: at 100 pixels per unit a 20-pixel border is
    // 0.2 units wide.
    const float ppu = sprite.pixelsPerUnit > 0 ? sprite.pixelsPerUnit : 100.0f;
    const int n = SliceSprite(sprite, r, 1.0f / ppu, cells);
    for (int i = 0; i < n; ++i)
        DrawSpriteQuad(view, &sprite, world, cells[i].rect, tint, flipX, flipY, cells[i].uv);
}

// The returned id is what RemovePass needs. Ids count upwards and are not reused after a removal.
int RenderSystem::AddOverlayPass(OverlayPass pass, int order) {
    Hook h;
    h.id = _nextId++;
    h.order = order;
    h.overlay = std::move(pass);
    _hooks.push_back(std::move(h));
    return _hooks.back().id;
}

int RenderSystem::AddCameraPass(CameraPass pass, int order) {
    Hook h;
    h.id = _nextId++;
    h.order = order;
    h.camera = std::move(pass);
    _hooks.push_back(std::move(h));
    return _hooks.back().id;
}

void RenderSystem::RemovePass(int id) {
    std::erase_if(_hooks, [id](const Hook& h) { return h.id == id; });
}

void RenderSystem::Render(Graphics& g) {
    Scene& sc = scene();
    _stats = {};

    const std::vector<Camera*> cameras = Camera::AllInDrawOrder(sc);

    // Bounds, depth and layer are read once per frame and shared by all cameras, so a change made
    // during drawing shows in the next frame.
    _items.clear();
    for (Component* c : sc.AllComponentsOfType(Renderer::StaticType())) {
        if (!c->isActiveAndEnabled()) continue;
        auto* r = static_cast<Renderer*>(c);
        _items.push_back({r, r->Bounds(), r->SortDepth(), r->gameObject().layer()});
    }
    std::stable_sort(_items.begin(), _items.end(), [](const Item& a, const Item& b) {
        if (a.renderer->sortingLayer != b.renderer->sortingLayer)
            return a.renderer->sortingLayer < b.renderer->sortingLayer;
        if (a.renderer->orderInLayer != b.renderer->orderInLayer)
            return a.renderer->orderInLayer < b.renderer->orderInLayer;
        // A larger z is farther away and draws first. Equal depths keep the order in which the
        // scene lists them, which avoids flicker.
        return a.depth > b.depth;
    });

    // Passes run from the copy, so one removed during this frame may still run once, and one added
    // waits for the next.
    auto hooks = _hooks; // a pass may add or remove passes
    std::stable_sort(hooks.begin(), hooks.end(),
                     [](const Hook& a, const Hook& b) { return a.order < b.order; });

    // A camera that clears to a solid colour wipes the whole screen (every camera covers it), so
    // the frame starts at the last such camera: what cameras before it drew would be lost anyway.
    size_t first = 0;
    // Cameras solid, depth-only, solid, nothing start at index 2, and the first two are neither
    // drawn nor counted. With no solid camera the frame starts at index 0 on black.
    for (size_t i = 0; i < cameras.size(); ++i)
        if (cameras[i]->clearFlags == CameraClear::SolidColor) first = i;
    Color clear = Color::Black();
    if (!cameras.empty() && cameras[first]->clearFlags == CameraClear::SolidColor)
        clear = cameras[first]->backgroundColor;
    // Art seen for the first time is asked for before anything is drawn, so its pixels decode on
    // the workers together rather than one after the other as the draws reach them.
    for (size_t ci = first; ci < cameras.size(); ++ci) {
        RenderView view(g, *cameras[ci]);
        const uint32_t mask = cameras[ci]->cullingMask;
        // The same layer and visibility test as in the draw loop below; the two must stay alike,
        // or art is requested needlessly or too late.
        for (const Item& it : _items)
            if (it.layer >= 0 && it.layer <= 31 && ((mask >> it.layer) & 1u) && view.Sees(it.bounds))
                it.renderer->PrefetchArt();
    }
    g.BeginFrame(clear);
    for (size_t ci = first; ci < cameras.size(); ++ci) {
        Camera* cam = cameras[ci];
        ++_stats.cameras;
        RenderView view(g, *cam);
        const uint32_t mask = cam->cullingMask;
        for (const Item& it : _items) {
            // The range check comes before the shift, because shifting a 32-bit mask by a negative
            // amount or by 32 and more is undefined.
            if (it.layer < 0 || it.layer > 31 || !((mask >> it.layer) & 1u)) continue;
            if (!view.Sees(it.bounds)) {
                // Counted per camera, so one renderer outside two views adds 2. A layer the mask
                // leaves out is not counted as culled.
                ++_stats.culled;
                continue;
            }
            it.renderer->Draw(view);
            ++_stats.drawn;
        }
        for (const Hook& h : hooks)
            if (h.camera) h.camera(view);
    }
    // Overlays cover the whole screen, so a clip left by an earlier draw must not cut them.
    g.SetClip(nullptr);
    for (const Hook& h : hooks)
        if (h.overlay) h.overlay(sc, g);
    // Runs after the scene's own overlays and therefore lies on top of them.
    if (GlobalOverlay()) GlobalOverlay()(sc, g);
    g.EndFrame();
}

void RenderScene(Scene& scene, Graphics& g) {
    scene.System<RenderSystem>().Render(g);
}

void SetOverlayPass(std::function<void(Scene&, Graphics&)> pass) {
    // Replaces the previous pass; an empty function switches it off.
    GlobalOverlay() = std::move(pass);
}

} // namespace maz
