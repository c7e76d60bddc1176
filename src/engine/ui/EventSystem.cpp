/*
 * Lays out the canvases, finds the graphic under a screen point and turns touches and mouse
 * buttons into press, drag, release and click calls. PointerEvents runs the layout first and then
 * feeds each pointer through Press, Move and Release. Press picks the receivers and keeps them in
 * the _pointers map until Release removes the entry, so a gesture stays with the objects it began
 * on. Fingers use their id as key and mouse buttons use -1 to -3, which keeps the two kinds apart.
 * The constructor also hooks canvas drawing into the render system.
 */
#include "engine/ui/EventSystem.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasRenderer.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"

#include <algorithm>

namespace maz {

namespace {

bool Alive(const Component* c) {
    return c && c->isActiveAndEnabled() && !c->gameObject().IsPendingDestroy();
}

// The nearest component at or above obj that implements I.
template <class I>
Component* FindReceiver(GameObject* obj) {
    // Disabled or dying components are passed over and the climb goes on, so a live handler
    // further up can still take the event. A null obj, from a raycast that hit nothing, gives
    // nullptr.
    for (GameObject* g = obj; g; g = g->parent()) {
        for (size_t i = 0; i < g->componentCount(); ++i) {
            Component* c = g->componentAt(i);
            if (Alive(c) && dynamic_cast<I*>(c)) return c;
        }
    }
    return nullptr;
}

template <class I>
I* As(const Ref<Component>& r) {
    // Checked again at delivery, because a receiver chosen at press time may have been disabled or
    // destroyed by the time a drag or release arrives.
    Component* c = r.Get();
    return Alive(c) ? dynamic_cast<I*>(c) : nullptr;
}

UiHit HitIn(const std::vector<CanvasBatch>& batches, Vec2 screen, bool world) {
    // Walks the draw order backwards, so the first graphic containing the point is the one drawn
    // on top. Graphics that are not raycast targets let the pointer through to what lies below.
    for (auto b = batches.rbegin(); b != batches.rend(); ++b) {
        const Camera* cam = world ? b->canvas->rootCanvas()->drawCamera() : nullptr;
        // A world canvas that no camera draws is invisible and can't be hit.
        if (world && !cam) continue;
        for (auto g = b->graphics.rbegin(); g != b->graphics.rend(); ++g) {
            Graphic* gr = *g;
            if (!gr->raycastTarget) continue;
            if (gr->rectTransform().ContainsScreenPoint(screen)) return {&gr->gameObject(), gr, cam};
        }
    }
    return {};
}

} // namespace

EventSystem::EventSystem(Scene& s) : SceneSystem(s) {
    RenderSystem& render = s.System<RenderSystem>();
    // World canvases are drawn inside each camera's pass and screen canvases in the overlay pass.
    // The lambda holds the scene by reference, so the scene must outlive the pass.
    render.AddCameraPass([&s](const RenderView& view) { DrawWorldCanvases(s, view.graphics, view.camera); });
    render.AddOverlayPass([](Scene& sc, Graphics& g) { DrawScreenCanvases(sc, g); });
}

void EventSystem::LayoutCanvases() {
    const uint64_t generation = scene().hierarchyGeneration();
    const int width = Screen::Width(), height = Screen::Height();
    // A new screen size or hierarchy change relays every active root, as when the screen turns
    // from 1080x1920 to 1920x1080. Otherwise only the roots whose own NeedsLayout reports a change
    // are redone.
    const bool all =
        !_laidOut || generation != _laidGeneration || width != _laidWidth || height != _laidHeight;
    for (Component* comp : scene().AllComponentsOfType(Canvas::StaticType())) {
        auto* c = static_cast<Canvas*>(comp);
        if (c->isActiveAndEnabled() && (all || c->NeedsLayout()) && c->isRootCanvas()) c->Layout();
    }
    _laidOut = true;
    _laidGeneration = scene().hierarchyGeneration(); // a layout may add a RectTransform itself
    _laidWidth = width;
    _laidHeight = height;
}

UiHit EventSystem::Raycast(Vec2 screen) {
    // Screen canvases are drawn over the world ones, so any hit there wins and the world is not
    // searched.
    if (UiHit h = HitIn(CollectScreenBatches(scene()), screen, false)) return h;
    // World-space canvases: through their cameras, the camera drawn last first.
    std::vector<CanvasBatch> world = CollectWorldBatches(scene());
    // Sorts by camera depth and, being stable, keeps sorting order within one depth. HitIn reads
    // from the back, so the deepest camera's topmost canvas is tried first. A canvas without a
    // camera counts as depth 0 here and is skipped in HitIn.
    std::stable_sort(world.begin(), world.end(), [](const CanvasBatch& a, const CanvasBatch& b) {
        const Camera* ca = a.canvas->rootCanvas()->drawCamera();
        const Camera* cb = b.canvas->rootCanvas()->drawCamera();
        float da = ca ? ca->depth : 0, db = cb ? cb->depth : 0;
        return da < db;
    });
    return HitIn(world, screen, true);
}

bool EventSystem::IsPointerOverUI() {
    return static_cast<bool>(Raycast(Input::mousePosition()));
}

bool EventSystem::IsPointerOverUI(int fingerId) {
    for (int i = 0; i < Input::touchCount(); ++i) {
        Touch t = Input::GetTouch(i);
        // Only the matching finger is tested; an id that is not among the current touches falls
        // through to false.
        if (t.fingerId == fingerId) return static_cast<bool>(Raycast(t.position));
    }
    return false;
}

bool EventSystem::IsAnyTouchOverUI() {
    for (int i = 0; i < Input::touchCount(); ++i)
        if (Raycast(Input::GetTouch(i).position)) return true;
    return false;
}

bool EventSystem::IsPressing(const Button& b) const {
    // Needs both the press and the current position on the button. Sliding off clears the pressed
    // look, and sliding back while still held restores it.
    for (const auto& [key, st] : _pointers)
        if (st.down && st.clickReceiver.Get() == &b && st.hoverClick.Get() == &b) return true;
    return false;
}

PointerEventData EventSystem::MakeEvent(int pointerId, const PointerState& st, Vec2 pos,
                                        const UiHit& hit) const {
    PointerEventData e;
    e.pointerId = pointerId;
    e.button = st.button;
    e.position = pos;
    // Measured from the last stored position, so the event has to be built before st.position is
    // updated; otherwise every delta would be zero.
    e.delta = pos - st.position;
    e.pressPosition = st.pressPosition;
    e.hit = hit.object;
    e.camera = hit.camera;
    return e;
}

void EventSystem::Press(int key, int pointerId, int button, Vec2 pos) {
    UiHit hit = Raycast(pos);
    PointerState& st = _pointers[key];
    // Resets what an earlier press under this key may have left, so no old receiver gets events
    // from the new one.
    st = PointerState{};
    st.down = true;
    st.button = button;
    st.position = st.pressPosition = pos;
    // Each receiver is searched for separately, so one press can give its click to a button and
    // its drag to a parent that handles dragging.
    st.pressReceiver = Ref<Component>(FindReceiver<IPointerDownHandler>(hit.object));
    st.upReceiver = Ref<Component>(FindReceiver<IPointerUpHandler>(hit.object));
    st.dragReceiver = Ref<Component>(FindReceiver<IDragHandler>(hit.object));
    st.clickReceiver = Ref<Component>(FindReceiver<IPointerClickHandler>(hit.object));
    st.hoverClick = st.clickReceiver;
    PointerEventData e = MakeEvent(pointerId, st, pos, hit);
    // The handler call comes last: it can run game code that changes the pointer map, and st
    // refers into that map.
    if (auto* h = As<IPointerDownHandler>(st.pressReceiver)) h->OnPointerPress(e);
}

void EventSystem::Move(int key, int pointerId, Vec2 pos) {
    auto it = _pointers.find(key);
    if (it == _pointers.end() || !it->second.down) return;
    PointerState& st = it->second;
    // A pointer that stays still causes no raycast and no OnDrag, so hoverClick keeps its value
    // even if the UI moves beneath it.
    if (pos == st.position) return;
    UiHit hit = Raycast(pos);
    st.hoverClick = Ref<Component>(FindReceiver<IPointerClickHandler>(hit.object));
    PointerEventData e = MakeEvent(pointerId, st, pos, hit);
    st.position = pos;
    // Drags go to the receiver chosen at press time, even when the pointer has left its rect; only
    // hoverClick follows the pointer.
    if (auto* h = As<IDragHandler>(st.dragReceiver)) h->OnDrag(e);
}

void EventSystem::Release(int key, int pointerId, Vec2 pos) {
    auto it = _pointers.find(key);
    if (it == _pointers.end() || !it->second.down) return;
    PointerState st = it->second; // the handlers below may press again
    // Erased before any handler runs, so IsPressing already reports false inside OnPointerRelease
    // and OnPointerClick.
    _pointers.erase(it);
    UiHit hit = Raycast(pos);
    PointerEventData e = MakeEvent(pointerId, st, pos, hit);
    if (auto* h = As<IPointerUpHandler>(st.upReceiver)) h->OnPointerRelease(e);
    Component* clickNow = FindReceiver<IPointerClickHandler>(hit.object);
    // A click needs the same receiver under the press and the release. Pressing one child of a
    // button and releasing over another still counts, since both lead to that button.
    if (clickNow && clickNow == st.clickReceiver.Get())
        if (auto* h = As<IPointerClickHandler>(st.clickReceiver)) h->OnPointerClick(st.button);
}

void EventSystem::PointerEvents() {
    // Raycasts read the rects, so the layout must be current before any pointer is handled.
    LayoutCanvases();
    const int touches = Input::touchCount();
    if (touches > 0) {
        // Touches: every finger is a pointer; the mouse (which mirrors the first finger) is not.
        std::vector<int> seen;
        for (int i = 0; i < touches; ++i) {
            Touch t = Input::GetTouch(i);
            seen.push_back(t.fingerId);
            // The count test comes first because indexing the map with an unknown id would insert
            // an empty entry.
            bool down = _pointers.count(t.fingerId) && _pointers[t.fingerId].down;
            switch (t.phase) {
            case TouchPhase::Began:
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                // A finger that isn't tracked yet is pressed whatever its phase, so one first seen
                // as Moved still gets a press before its drags.
                if (!down)
                    Press(t.fingerId, t.fingerId, 0, t.position);
                else
                    Move(t.fingerId, t.fingerId, t.position);
                break;
            case TouchPhase::Ended:
                // A touch ending at (110, 50) with a delta of (10, 0) is pressed at (100, 50),
                // then moved and released at (110, 50).
                if (!down)
                    Press(t.fingerId, t.fingerId, 0, t.position - t.deltaPosition); // a tap inside one frame
                // Moves first, so the drag receiver gets the last stretch before the release.
                Move(t.fingerId, t.fingerId, t.position);
                Release(t.fingerId, t.fingerId, t.position);
                break;
            case TouchPhase::Canceled:
                if (down) {
                    // No click for a cancelled touch: forget the click receiver first.
                    _pointers[t.fingerId].clickReceiver.Reset();
                    // The release still goes out, so an object that reacted to the press can end
                    // its pressed or dragging state.
                    Release(t.fingerId, t.fingerId, t.position);
                }
                break;
            }
        }
        // Fingers that vanished without an end (a replaced touch list) and mouse presses from before.
        std::vector<int> stale;
        // Keys are gathered first and released afterwards, because Release erases from the map and
        // would break this loop. Negative keys are mouse buttons, which give way once touches
        // arrive.
        for (auto& [key, st] : _pointers)
            if (key < 0 || std::find(seen.begin(), seen.end(), key) == seen.end()) stale.push_back(key);
        for (int key : stale) {
            _pointers[key].clickReceiver.Reset();
            // Released at the last known position, since there is no current one for this pointer.
            Release(key, key < 0 ? -1 : key, _pointers[key].position);
        }
        return;
    }
    std::vector<int> gone; // fingers that lifted without an end we saw
    for (auto& [key, st] : _pointers)
        if (key >= 0) gone.push_back(key);
    for (int key : gone) {
        // With the click receiver cleared, the lost finger gets its release but can't trigger a
        // click.
        _pointers[key].clickReceiver.Reset();
        Release(key, key, _pointers[key].position);
    }
    const Vec2 mouse = Input::mousePosition();
    for (int b = 0; b < 3; ++b) {
        // Buttons 0, 1 and 2 become keys -1, -2 and -3, so each has its own press state. Handlers
        // see pointer id -1 for all three and tell them apart by the event's button.
        const int key = -1 - b;
        // Down, move and up are handled in this order, so a button pressed and released within one
        // frame still gives a complete click.
        if (Input::GetMouseButtonDown(b)) Press(key, -1, b, mouse);
        if (Input::GetMouseButton(b) || Input::GetMouseButtonUp(b)) Move(key, -1, mouse);
        if (Input::GetMouseButtonUp(b)) Release(key, -1, mouse);
    }
}

} // namespace maz
