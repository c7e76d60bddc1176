#pragma once
// A canvas: the root of a UI tree.
//
// Screen space (the default): drawn over everything after the cameras, in sortingOrder (higher on
// top; equal orders by hierarchy order). The canvas lays itself over the whole screen: its rect is
// the screen in canvas units and its object sits at the screen centre with scale s, so every
// child's world position is in screen pixels. s comes from the 1080x1920 portrait reference:
//   FitInside (default): s = min(W/1080, H/1920), the whole reference layout fits on the screen
//                        and the extra room of taller or wider screens goes to the stretched rects;
//   MatchHeight: s = H/1920;  MatchWidth: s = W/1080;  ConstantPixelSize: s = 1.
//
// World space: the canvas's own rect (sizeDelta, in local units) sits in the world like a sprite
// and is drawn, and hit-tested, through the camera that sees its layer (or worldCamera when set).
//
// A canvas below another canvas ("MAZCanvas" with the popups' own canvases) is laid out by its
// RectTransform like any element; with overrideSorting (the default) its subtree is drawn and
// hit-tested at its own sortingOrder, otherwise with its parent canvas.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"

namespace maz {

class Camera;
class RectTransform;

enum class CanvasRenderMode { ScreenSpace, WorldSpace };
enum class CanvasScaleMode { FitInside, MatchHeight, MatchWidth, ConstantPixelSize };

class Canvas : public Component {
    MAZ_COMPONENT(Canvas, Component)
public:
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpace;
    int sortingOrder = 0;
    bool overrideSorting = true; // nested canvases only
    CanvasScaleMode scaleMode = CanvasScaleMode::FitInside;
    Vec2 referenceResolution{1080, 1920};
    Ref<Camera> worldCamera; // world space: the camera to draw through (empty: the first that sees the layer)

    void Awake() override;
    void OnEnable() override;

    bool isRootCanvas() const;
    Canvas* rootCanvas();
    bool isScreenSpace(); // of the root canvas
    // The sort order this canvas's elements are drawn at (its own, or its parent canvas's).
    int effectiveSortingOrder();
    // Screen pixels per canvas unit for a screen-space root canvas on a W x H screen.
    float scaleFactor() const;
    static float ScaleFactorFor(CanvasScaleMode mode, Vec2 reference, int screenWidth, int screenHeight);
    // World space: the camera that draws this canvas (nullptr when none sees it).
    const Camera* drawCamera();

    RectTransform& rectTransform();

    // Sets the root canvas's transform and rect from the screen size and lays out the tree.
    void Layout();
    // Something Layout reads has changed since it last ran: the canvas's own settings, or a
    // write to its transform or an ancestor's (a screen-space root canvas is pinned to the
    // screen). Screen size and tree shape are the event system's to watch.
    bool NeedsLayout() const;

    // Used by the layout: a screen-space root canvas sits at the screen (pivot at pivot * screen
    // size) with scale s. When it turns into a world-space or nested canvas, the transform values
    // it had before are given back unless something has written them since.
    void PlaceOnScreen(Vec2 pivot);
    void ReleaseFromScreen();

private:
    bool _placed = false;
    Vec3 _ownPosition, _ownScale{1, 1, 1}; // local values before the screen placed it
    float _ownRotation = 0;
    Vec3 _placedPosition, _placedScale;
    // What the last Layout saw.
    bool _laid = false;
    uint64_t _laidAt = 0; // Transform::Clock() after it
    CanvasRenderMode _laidMode = CanvasRenderMode::ScreenSpace;
    CanvasScaleMode _laidScale = CanvasScaleMode::FitInside;
    Vec2 _laidReference;
};

} // namespace maz
