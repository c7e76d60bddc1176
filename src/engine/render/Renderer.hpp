#pragma once
// The draw pass. Every Renderer component (sprites, lines, world text; world-space UI can add its
// own subclass) is drawn once per camera that sees it:
//
//   cameras: every enabled Camera on an active object, by depth (lower first); within a depth the
//   current camera goes last. The first camera's clear mode clears the screen (SolidColor: its
//   background colour, otherwise black); later cameras draw over what is there.
//   renderers: active and enabled, the object's layer in the camera's culling mask, bounds inside
//   the camera's view; back to front by (sortingLayer, orderInLayer, larger world z first), ties in
//   creation order.
//   then each camera's camera passes, and after all cameras the overlay passes (screen-space UI).
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Transform.hpp"

#include <functional>
#include <vector>

namespace maz {

class Camera;
class Graphics;
class Scene;
struct Sprite;

// One camera's view onto one graphics target: world -> screen pixels (origin bottom-left).
struct RenderView {
    Graphics& graphics;
    const Camera& camera;
    Vec2 screenSize;
    Vec2 cameraPosition;
    float pixelsPerUnit = 1;
    Rect worldRect; // the visible world area

    RenderView(Graphics& g, const Camera& cam);
    Vec2 ToScreen(Vec3 world) const {
        return {(world.x - cameraPosition.x) * pixelsPerUnit + screenSize.x * 0.5f,
                (world.y - cameraPosition.y) * pixelsPerUnit + screenSize.y * 0.5f};
    }
    bool Sees(const Bounds& b) const {
        return b.max.x >= worldRect.x && b.min.x <= worldRect.x + worldRect.w && b.max.y >= worldRect.y &&
               b.min.y <= worldRect.y + worldRect.h;
    }
};

// Base of everything the camera pass draws.
class Renderer : public Component {
    MAZ_COMPONENT(Renderer, Component)
public:
    int sortingLayer = 0;
    int orderInLayer = 0;

    // The drawn area in world space (culling; the game reads min, max and height).
    virtual maz::Bounds Bounds() const;
    // The depth used for sorting: larger is further back.
    virtual float SortDepth() const;
    virtual void Draw(const RenderView& view) = 0;
    // Called for every renderer a camera will draw this frame, before any is drawn: asks ahead for
    // the art Draw needs (Resources::PrefetchPixels), so new art decodes on worker threads at once.
    virtual void PrefetchArt() {}
};

// Draws a textured quad (sprite nullptr: plain colour) over a rectangle in the object's local
// space, placed by `world` (a transform's WorldMatrix). uvRect picks the part of the texture
// (0..1, v from the bottom). Flips mirror the quad about the local origin (the sprite's pivot).
void DrawSpriteQuad(const RenderView& view, const Sprite* sprite, const Affine& world, Rect localRect,
                    Color tint, bool flipX = false, bool flipY = false, Rect uvRect = {0, 0, 1, 1});
void DrawSpriteQuad(Graphics& g, const Camera& camera, const Sprite* sprite, const Affine& world,
                    Rect localRect, Color tint, bool flipX = false, bool flipY = false,
                    Rect uvRect = {0, 0, 1, 1});
// 9-slice cells of a rectangle: the sprite's border pixels times borderScale (rectangle units per
// pixel) stay that size, shrunk when the rectangle is smaller than two borders; edges and middle
// stretch. Empty cells are left out; a sprite without a border gives one cell. Returns the count.
// Screen-space images use it with borderScale = the canvas scale and Graphics::DrawQuad.
struct SliceCell {
    Rect rect;
    Rect uv; // 0..1, v from the bottom
};
int SliceSprite(const Sprite& sprite, Rect rect, float borderScale, SliceCell out[9]);
// 9-slice in world space: the corners keep their size (the sprite's border over its pixels per unit, shrunk
// when the rectangle is smaller than the two borders), the edges and middle stretch.
void DrawSlicedSprite(const RenderView& view, const Sprite& sprite, const Affine& world, Rect localRect,
                      Color tint, bool flipX = false, bool flipY = false);

// The scene's draw lists and hooks. Reached with scene.System<RenderSystem>().
class RenderSystem : public SceneSystem {
public:
    static constexpr int kSystemOrder = SystemOrder::Render;
    using OverlayPass = std::function<void(Scene&, Graphics&)>;
    using CameraPass = std::function<void(const RenderView&)>;

    explicit RenderSystem(Scene& scene) : SceneSystem(scene) {}

    // Overlay passes run after every camera, by order (then by when they were added).
    int AddOverlayPass(OverlayPass pass, int order = 0);
    // Camera passes run after each camera's renderers, with that camera's view.
    int AddCameraPass(CameraPass pass, int order = 0);
    void RemovePass(int id);

    void Render(Graphics& g);

    struct Stats {
        int cameras = 0;
        int drawn = 0;  // renderer draws, summed over cameras
        int culled = 0; // outside a camera's view
    };
    const Stats& lastFrame() const { return _stats; }

private:
    struct Hook {
        int id = 0;
        int order = 0;
        OverlayPass overlay;
        CameraPass camera;
    };
    struct Item {
        Renderer* renderer = nullptr;
        maz::Bounds bounds;
        float depth = 0;
        int layer = 0;
    };
    std::vector<Hook> _hooks;
    std::vector<Item> _items;
    int _nextId = 1;
    Stats _stats;
};

// Renders one frame of the scene: BeginFrame, cameras, overlays, EndFrame.
void RenderScene(Scene& scene, Graphics& g);
// An overlay pass for every scene, run after the scene's own overlay passes ({} removes it).
void SetOverlayPass(std::function<void(Scene&, Graphics&)> pass);

} // namespace maz
