#pragma once
// The rectangle of a UI object, laid out inside its parent's rectangle.
//
// Units are canvas units: reference pixels of the 1080x1920 portrait layout for screen-space
// canvases (see Canvas), local units for world-space canvases. rect() is relative to the pivot,
// in the object's local space; the object's Transform carries its position, its local scale
// ((f,1,1) bars, a (10,10,1) joystick) and rotation, so world positions of screen-space UI are
// screen pixels (origin bottom-left) and can be read and written like any other object's.
//
// Which value wins: the Transform's local position is the truth. anchoredPosition is read from it
// (the pivot's offset from the anchor reference point in the parent's rect) and writing
// anchoredPosition writes the local position. Tweens and code may move the Transform freely; a
// world-y tween on a UI object moves it. When the parent's rect changes (a new screen size, the
// parent's size, anchors or pivot), anchoredPosition is kept and the local position follows: the
// setters here re-lay the subtree at once; screen size changes are applied by the layout pass
// before pointer events and before drawing. Moving an element under another parent keeps its
// anchoredPosition (as instantiating under a parent does) from the next layout pass on; call
// Relayout() to apply it at once.
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

#include <string>

namespace maz {

class Camera;
class Canvas;
class GameObject;
class Scene;

class RectTransform : public Component {
    MAZ_COMPONENT(RectTransform, Component)
public:
    Vec2 anchorMin() const { return _anchorMin; }
    Vec2 anchorMax() const { return _anchorMax; }
    Vec2 pivot() const { return _pivot; }
    Vec2 sizeDelta() const { return _sizeDelta; }
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetSizeDelta(Vec2 v);
    // Sets the size of the rect (canvas units) whatever the anchors: sizeDelta absorbs the difference.
    void SetSize(Vec2 size);

    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 p);
    void SetAnchoredPositionX(float x) { SetAnchoredPosition({x, anchoredPosition().y}); }
    void SetAnchoredPositionY(float y) { SetAnchoredPosition({anchoredPosition().x, y}); }

    // Anchors, pivot, size and position in one call (template builders).
    void Set(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 sizeDelta, Vec2 anchoredPosition);

    // The rect in local space, relative to the pivot (x, y = bottom-left corner).
    Rect rect() const;
    Vec2 size() const {
        Rect r = rect();
        return {r.w, r.h};
    }
    // The parent's rect in the parent's local space (a zero rect at the origin without one).
    Rect parentRect() const;

    // World corners: bottom-left, bottom-right, top-right, top-left. Screen pixels for
    // screen-space canvases.
    void GetWorldCorners(Vec3 out[4]) const;
    // Screen-pixel corners, through the canvas's camera for world-space canvases.
    void GetScreenCorners(Vec2 out[4]) const;
    // Axis-aligned screen bounds of the corners.
    Rect screenRect() const;
    // Screen pixels to a point in this rect's local space (relative to the pivot, canvas units).
    // False when the point cannot be mapped (no camera for a world-space canvas, zero scale).
    bool ScreenPointToLocalPoint(Vec2 screen, Vec2& local) const;
    bool ContainsScreenPoint(Vec2 screen) const;
    // The screen position of a local point (relative to the pivot).
    Vec2 LocalPointToScreen(Vec2 local) const;
    // Screen pixels per local unit along the object's y axis (font sizes): through camera when given,
    // else through this rect's own camera for world-space canvases.
    float pixelScale(const Camera* camera) const;
    float pixelScale() const { return pixelScale(camera()); }

    Canvas* canvas() const;     // the nearest canvas at or above this object
    Canvas* rootCanvas() const; // the outermost one
    // The camera that shows this rect (world-space canvases), nullptr for screen space.
    const Camera* camera() const;

    // Applies parent rect changes to this object and below (the layout pass calls it).
    void Relayout();

private:
    void EnsureInit() const;
    Vec2 AnchorReference(const Rect& parent) const;
    void WriteLocal(Vec2 anchored, const Rect& parent);
    void ChildrenRelayout();
    // Keeps anchoredPosition while a field that moves the anchor reference changes.
    template <class F>
    void ChangeKeepingPosition(F&& change);

    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _sizeDelta{100, 100};
    // The parent rect the local position was last laid out against.
    mutable Rect _laidParent;
    mutable bool _init = false;
};

// Get or add the object's RectTransform.
RectTransform& RectOf(GameObject& obj);
// A new object with a RectTransform (template builders).
GameObject* CreateUIObject(Scene& scene, std::string name, GameObject* parent = nullptr);

} // namespace maz
