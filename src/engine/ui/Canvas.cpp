/*
 * Sizes and places UI roots on the screen and works out which canvas, scale, sort order and camera
 * apply to a nested one. Most answers come from walking up to the root canvas, found by climbing
 * until no parent canvas is left. Layout relays the rect tree and records the settings and
 * transform clock it saw, which NeedsLayout later compares. PlaceOnScreen and ReleaseFromScreen
 * work as a pair, saving the transform before the screen takes it over and restoring it
 * afterwards.
 */
#include "engine/ui/Canvas.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"

#include <algorithm>

namespace maz {

namespace {
Canvas* ParentCanvas(const Canvas& c) {
    // Starts at the parent object, since a search from the canvas's own object could return the
    // canvas itself.
    GameObject* p = c.gameObject().parent();
    return p ? p->GetComponentInParent<Canvas>() : nullptr;
}
} // namespace

void Canvas::Awake() {
    RectOf(gameObject());
    // The event system's constructor registers the UI draw passes, so asking for it here makes
    // sure a scene with a canvas has them.
    scene().System<EventSystem>();
    if (isRootCanvas()) Layout();
}

void Canvas::OnEnable() {
    if (isRootCanvas()) Layout();
}

bool Canvas::isRootCanvas() const {
    return ParentCanvas(*this) == nullptr;
}

Canvas* Canvas::rootCanvas() {
    Canvas* c = this;
    while (Canvas* p = ParentCanvas(*c))
        c = p;
    return c;
}

bool Canvas::isScreenSpace() {
    return rootCanvas()->renderMode == CanvasRenderMode::ScreenSpace;
}

int Canvas::effectiveSortingOrder() {
    if (overrideSorting || isRootCanvas()) return sortingOrder;
    return ParentCanvas(*this)->effectiveSortingOrder();
}

float Canvas::ScaleFactorFor(CanvasScaleMode mode, Vec2 reference, int screenWidth, int screenHeight) {
    float w = static_cast<float>(screenWidth), h = static_cast<float>(screenHeight);
    // For a 1080x1920 reference on a 1080x2400 screen, sw is 1 and sh is 1.25: FitInside and
    // MatchWidth give 1, MatchHeight gives 1.25. A reference axis of zero or less counts as a
    // ratio of 1 instead of dividing by it.
    float sw = reference.x > 0 ? w / reference.x : 1, sh = reference.y > 0 ? h / reference.y : 1;
    float s = 1;
    switch (mode) {
    case CanvasScaleMode::FitInside:
        s = std::min(sw, sh);
        break;
    case CanvasScaleMode::MatchHeight:
        s = sh;
        break;
    case CanvasScaleMode::MatchWidth:
        s = sw;
        break;
    case CanvasScaleMode::ConstantPixelSize:
        s = 1;
        break;
    }
    // A screen with no width or height would give a scale of 0 and collapse the tree, so 1 is used
    // instead.
    return s > 0 ? s : 1;
}

float Canvas::scaleFactor() const {
    const Canvas* root = this;
    while (Canvas* p = ParentCanvas(*root))
        root = p;
    if (root->renderMode != CanvasRenderMode::ScreenSpace) return 1;
    return ScaleFactorFor(root->scaleMode, root->referenceResolution, Screen::Width(), Screen::Height());
}

const Camera* Canvas::drawCamera() {
    Canvas* root = rootCanvas();
    if (root != this) return root->drawCamera();
    if (Camera* c = worldCamera.Get(); c && c->isActiveAndEnabled()) return c;
    // The mask keeps the shift within 0 to 31, the range that is defined for a 32-bit value.
    const uint32_t bit = 1u << (gameObject().layer() & 31);
    Camera* current = Camera::Current();
    if (current && (current->cullingMask & bit)) return current;
    const Camera* best = nullptr;
    for (Component* comp : scene().AllComponentsOfType(Camera::StaticType())) {
        auto* cam = static_cast<Camera*>(comp);
        if (!cam->isActiveAndEnabled() || cam->gameObject().IsPendingDestroy() || !(cam->cullingMask & bit))
            continue;
        // The strict comparison keeps the first camera found among equal depths: with depths 0, 5
        // and 5, the first 5 wins.
        if (!best || cam->depth > best->depth) best = cam;
    }
    return best;
}

RectTransform& Canvas::rectTransform() {
    return RectOf(gameObject());
}

void Canvas::Layout() {
    rectTransform().Relayout();
    _laid = true;
    // Read after Relayout, so the transform writes made by the layout itself don't count as newer
    // and ask for another layout.
    _laidAt = Transform::Clock();
    _laidMode = renderMode;
    _laidScale = scaleMode;
    _laidReference = referenceResolution;
}

bool Canvas::NeedsLayout() const {
    return !_laid || renderMode != _laidMode || scaleMode != _laidScale ||
           !(referenceResolution == _laidReference) || transform().ChainStamp() > _laidAt;
}

void Canvas::PlaceOnScreen(Vec2 pivot) {
    Transform& t = transform();
    // Saved on the first placement only; a repeat would store the screen's values as the canvas's
    // own, and ReleaseFromScreen could not give the real ones back.
    if (!_placed) {
        _placed = true;
        _ownPosition = t.localPosition();
        _ownScale = t.localScale();
        _ownRotation = t.localRotationZ();
    }
    const float s = scaleFactor();
    const float z = t.position().z;
    // On a 1080x1920 screen a pivot of (0.5, 0.5) lands at (540, 960). Position is set in world
    // space, and z is kept.
    t.SetPosition(
        {pivot.x * static_cast<float>(Screen::Width()), pivot.y * static_cast<float>(Screen::Height()), z});
    t.SetLocalScale({s, s, 1});
    t.SetLocalRotationZ(0);
    // Read back as local values because ReleaseFromScreen compares local values, which differ from
    // the world ones under a moved or scaled parent.
    _placedPosition = t.localPosition();
    _placedScale = t.localScale();
}

void Canvas::ReleaseFromScreen() {
    if (!_placed) return;
    _placed = false;
    Transform& t = transform();
    // Each value is restored only if it still equals what the placement wrote, so a position set
    // by game code in the meantime survives. Rotation was placed as 0, so 0 is its test.
    if (t.localPosition() == _placedPosition) t.SetLocalPosition(_ownPosition);
    if (t.localScale() == _placedScale) t.SetLocalScale(_ownScale);
    if (t.localRotationZ() == 0) t.SetLocalRotationZ(_ownRotation);
}

} // namespace maz
