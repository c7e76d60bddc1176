#pragma once
// Pointer events for the UI, once a frame before Update (reach it with scene.System<EventSystem>();
// canvases and graphics create it).
//
// Drawing: creating it registers the canvases' draw passes with the scene's RenderSystem, so
// RenderScene draws the UI without further set-up.
//
// Hit testing: the topmost raycast target under a screen point across every canvas. Screen-space
// canvases lie over world-space ones; higher sort order first; within a canvas later elements in
// hierarchy order (later siblings, children over parents) are on top. Inactive objects, disabled
// graphics and raycastTarget=false graphics take no hits.
//
// Pointers: with touches present every touch is a pointer (by finger id); otherwise the mouse's
// three buttons are. See PointerHandlers.hpp for what is sent where.
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/PointerHandlers.hpp"

#include <map>
#include <vector>

namespace maz {

class Button;
class Canvas;
class Graphic;

struct UiHit {
    GameObject* object = nullptr;
    Graphic* graphic = nullptr;
    const Camera* camera = nullptr;
    explicit operator bool() const { return object != nullptr; }
};

class EventSystem : public SceneSystem {
public:
    static constexpr int kSystemOrder = SystemOrder::UIEvents;
    // Also hooks the canvases into the scene's render passes: world-space canvases after each
    // camera's renderers, screen-space canvases after all cameras.
    explicit EventSystem(Scene& scene);

    void PointerEvents() override;

    UiHit Raycast(Vec2 screen);
    // The mouse pointer over any raycast target.
    bool IsPointerOverUI();
    // That finger over any raycast target (false when the finger is not down).
    bool IsPointerOverUI(int fingerId);
    // Any current touch over UI.
    bool IsAnyTouchOverUI();

    // Is this button held by a pointer that is still over it?
    bool IsPressing(const Button& b) const;

    // Re-lays the root canvases for the current screen size (before hit tests and drawing): all
    // of them after the screen size or the tree's shape changed, otherwise those whose own
    // settings or placement changed (RectTransform setters re-lay their subtree themselves).
    void LayoutCanvases();

private:
    struct PointerState {
        bool down = false;
        int button = 0;
        Vec2 position, pressPosition;
        Ref<Component> pressReceiver; // IPointerDownHandler/IPointerUpHandler
        Ref<Component> upReceiver;    // IPointerUpHandler
        Ref<Component> dragReceiver;  // IDragHandler
        Ref<Component> clickReceiver; // IPointerClickHandler
        Ref<Component> hoverClick;    // the click receiver under the pointer now
    };
    void Press(int key, int pointerId, int button, Vec2 pos);
    void Move(int key, int pointerId, Vec2 pos);
    void Release(int key, int pointerId, Vec2 pos);
    PointerEventData MakeEvent(int pointerId, const PointerState& st, Vec2 pos, const UiHit& hit) const;

    std::map<int, PointerState> _pointers; // mouse buttons by -1-button, fingers by id
    // What the last layout pass saw.
    bool _laidOut = false;
    uint64_t _laidGeneration = 0;
    int _laidWidth = 0, _laidHeight = 0;
};

} // namespace maz
