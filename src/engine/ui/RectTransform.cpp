/*
 * Computes rects on demand from the parent chain and keeps the Transform's local position in step
 * with them. Sizes are not cached: rect() climbs until it meets a root screen-space canvas or an
 * object whose parent has no RectTransform. What is stored is the parent rect of the last
 * placement, and Relayout moves an object when the current one differs from it.
 * ChangeKeepingPosition reads the anchored position, applies a change and writes the position
 * back, then the children are laid out. The mapping methods go through the world matrix and, for
 * world-space canvases, the camera.
 */
#include "engine/ui/RectTransform.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/ui/Canvas.hpp"

#include <cmath>

namespace maz {

namespace {

bool SameRect(const Rect& a, const Rect& b) {
    // Exact comparison is enough: unchanged inputs give the same floats again, and a tiny
    // difference costs just one more placement.
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// The root screen-space canvas on this very object, if it is one.
Canvas* ScreenRootCanvasOn(const GameObject& g) {
    Canvas* c = g.GetComponent<Canvas>();
    return c && c->isRootCanvas() && c->renderMode == CanvasRenderMode::ScreenSpace ? c : nullptr;
}

float Determinant(const Affine& m) {
    return m.a * m.d - m.b * m.c;
}

} // namespace

RectTransform& RectOf(GameObject& obj) {
    if (auto* r = obj.GetComponent<RectTransform>()) return *r;
    return *obj.AddComponent<RectTransform>();
}

GameObject* CreateUIObject(Scene& scene, std::string name, GameObject* parent) {
    GameObject* g = scene.CreateObject(std::move(name), parent);
    g->AddComponent<RectTransform>();
    return g;
}

void RectTransform::EnsureInit() const {
    if (_init) return;
    // Takes the parent rect at first use as the baseline, so a local position written to the
    // Transform earlier is read as an offset from that rect's anchor point.
    _init = true;
    _laidParent = parentRect();
}

Rect RectTransform::parentRect() const {
    GameObject* p = gameObject().parent();
    if (!p) return {};
    if (auto* pr = p->GetComponent<RectTransform>()) return pr->rect();
    return {};
}

Rect RectTransform::rect() const {
    Vec2 size;
    if (Canvas* c = ScreenRootCanvasOn(gameObject())) {
        float s = c->scaleFactor();
        // Pixels divided by the scale give canvas units: 1080 pixels at scale 0.5 are 2160 units.
        size = {static_cast<float>(Screen::Width()) / s, static_cast<float>(Screen::Height()) / s};
    } else {
        Rect p = parentRect();
        // Anchors 0 and 1 under a 400 wide parent with a sizeDelta of -20 give a width of 380;
        // with equal anchors sizeDelta is the size itself.
        size = {p.w * (_anchorMax.x - _anchorMin.x) + _sizeDelta.x,
                p.h * (_anchorMax.y - _anchorMin.y) + _sizeDelta.y};
    }
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

// The reference point lies between the anchors at the pivot's fraction. Anchors 0 and 1 with pivot
// 0.25, in a parent 400 wide starting at -200, give -100.
Vec2 RectTransform::AnchorReference(const Rect& p) const {
    float ax = _anchorMin.x + (_anchorMax.x - _anchorMin.x) * _pivot.x;
    float ay = _anchorMin.y + (_anchorMax.y - _anchorMin.y) * _pivot.y;
    return {p.x + p.w * ax, p.y + p.h * ay};
}

Vec2 RectTransform::anchoredPosition() const {
    EnsureInit();
    // Measured against the parent rect of the last placement, not the current one. Otherwise a
    // resized parent would shift the result before Relayout could preserve it.
    return transform().localPosition().xy() - AnchorReference(_laidParent);
}

void RectTransform::WriteLocal(Vec2 anchored, const Rect& parent) {
    _laidParent = parent;
    _init = true;
    // Layout owns x and y; z is carried over.
    Vec3 local = transform().localPosition();
    Vec2 p = AnchorReference(parent) + anchored;
    transform().SetLocalPosition({p.x, p.y, local.z});
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
    if (ScreenRootCanvasOn(gameObject())) return; // placed by the screen
    EnsureInit();
    Rect parent = parentRect();
    bool parentChanged = !SameRect(parent, _laidParent);
    WriteLocal(p, parent);
    // A plain move leaves this rect's size alone, so the children need work only if the parent
    // rect had changed as well.
    if (parentChanged) ChildrenRelayout();
}

template <class F>
void RectTransform::ChangeKeepingPosition(F&& change) {
    // A root screen canvas has no anchored position to keep; Relayout places it again with the new
    // values.
    if (ScreenRootCanvasOn(gameObject())) {
        change();
        Relayout();
        return;
    }
    // Must be read before the change, because the anchors and pivot enter into the result.
    Vec2 ap = anchoredPosition();
    change();
    WriteLocal(ap, parentRect());
    ChildrenRelayout();
}

void RectTransform::SetAnchorMin(Vec2 v) {
    ChangeKeepingPosition([&] { _anchorMin = v; });
}
void RectTransform::SetAnchorMax(Vec2 v) {
    ChangeKeepingPosition([&] { _anchorMax = v; });
}
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    ChangeKeepingPosition([&] {
        _anchorMin = min;
        _anchorMax = max;
    });
}
void RectTransform::SetPivot(Vec2 v) {
    ChangeKeepingPosition([&] { _pivot = v; });
}
void RectTransform::SetSizeDelta(Vec2 v) {
    ChangeKeepingPosition([&] { _sizeDelta = v; });
}
void RectTransform::SetSize(Vec2 size) {
    Rect p = parentRect();
    // Subtracts the part the anchors supply: a width of 300 between anchors 0 and 1 of a 400 wide
    // parent needs a sizeDelta of -100.
    SetSizeDelta(
        {size.x - p.w * (_anchorMax.x - _anchorMin.x), size.y - p.h * (_anchorMax.y - _anchorMin.y)});
}

void RectTransform::Set(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 sizeDelta, Vec2 anchored) {
    _anchorMin = anchorMin;
    _anchorMax = anchorMax;
    _pivot = pivot;
    _sizeDelta = sizeDelta;
    if (ScreenRootCanvasOn(gameObject())) {
        Relayout();
        return;
    }
    WriteLocal(anchored, parentRect());
    ChildrenRelayout();
}

void RectTransform::Relayout() {
    if (Canvas* c = ScreenRootCanvasOn(gameObject())) {
        c->PlaceOnScreen(_pivot);
        _init = true;
    } else {
        if (Canvas* own = gameObject().GetComponent<Canvas>()) own->ReleaseFromScreen();
        EnsureInit();
        Rect parent = parentRect();
        // The argument is evaluated against the old _laidParent before WriteLocal replaces it.
        // With anchors at 1 and a centred parent growing from 200 to 400 wide, the reference moves
        // from 100 to 200, so a local x of 90 becomes 190.
        if (!SameRect(parent, _laidParent)) WriteLocal(anchoredPosition(), parent);
    }
    // Runs even if this object did not move, since its own size or pivot, or something deeper, may
    // have changed.
    ChildrenRelayout();
}

void RectTransform::ChildrenRelayout() {
    GameObject& g = gameObject();
    for (size_t i = 0; i < g.childCount(); ++i) {
        GameObject* ch = g.child(i);
        if (ch->IsPendingDestroy()) continue;
        // A child without a RectTransform ends the descent, so rects below it are not reached from
        // here.
        if (auto* r = ch->GetComponent<RectTransform>()) r->Relayout();
    }
}

void RectTransform::GetWorldCorners(Vec3 out[4]) const {
    Rect r = rect();
    Affine m = transform().WorldMatrix();
    out[0] = m.Apply({r.x, r.y, 0});
    out[1] = m.Apply({r.x + r.w, r.y, 0});
    out[2] = m.Apply({r.x + r.w, r.y + r.h, 0});
    out[3] = m.Apply({r.x, r.y + r.h, 0});
}

void RectTransform::GetScreenCorners(Vec2 out[4]) const {
    Vec3 w[4];
    GetWorldCorners(w);
    const Camera* cam = camera();
    for (int i = 0; i < 4; ++i)
        out[i] = cam ? cam->WorldToScreenPoint(w[i]).xy() : w[i].xy();
}

Rect RectTransform::screenRect() const {
    Vec2 c[4];
    GetScreenCorners(c);
    // All four corners count, because under rotation any of them can be the outermost.
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::fmin(x0, c[i].x);
        x1 = std::fmax(x1, c[i].x);
        y0 = std::fmin(y0, c[i].y);
        y1 = std::fmax(y1, c[i].y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool RectTransform::ScreenPointToLocalPoint(Vec2 screen, Vec2& local) const {
    Vec3 world{screen, 0};
    if (Canvas* root = rootCanvas(); root && !root->isScreenSpace()) {
        const Camera* cam = camera();
        if (!cam) return false;
        world = cam->ScreenToWorldPoint({screen, 0});
    }
    Affine m = transform().WorldMatrix();
    // A zero scale on either axis makes the determinant 0, and the matrix then has no inverse.
    if (std::fabs(Determinant(m)) < 1e-12f) return false;
    local = m.Inverse().Apply(world).xy();
    return true;
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
    Vec2 local;
    return ScreenPointToLocalPoint(screen, local) && rect().Contains(local);
}

Vec2 RectTransform::LocalPointToScreen(Vec2 local) const {
    Vec3 w = transform().TransformPoint({local, 0});
    const Camera* cam = camera();
    return cam ? cam->WorldToScreenPoint(w).xy() : w.xy();
}

float RectTransform::pixelScale(const Camera* cam) const {
    Affine m = transform().WorldMatrix();
    // This is the world length of the local y axis, so rotation does not affect it: a y scale of 2
    // turned by 90 degrees still gives 2.
    float s = std::sqrt(m.c * m.c + m.d * m.d);
    return cam ? s * cam->PixelsPerUnit() : s;
}

Canvas* RectTransform::canvas() const {
    return gameObject().GetComponentInParent<Canvas>();
}

Canvas* RectTransform::rootCanvas() const {
    Canvas* c = canvas();
    return c ? c->rootCanvas() : nullptr;
}

const Camera* RectTransform::camera() const {
    Canvas* root = rootCanvas();
    if (!root || root->isScreenSpace()) return nullptr;
    return root->drawCamera();
}

} // namespace maz
