#pragma once
// A button: click listeners, interactable, and a tint of its target graphic (normal, pressed,
// disabled). A click needs press and release over the same button; clicks on child elements go
// to the nearest button above them. A non-interactable button swallows the click.
//
// Subclasses (a check box) override OnPointerClick(button) — the base reacts to the primary
// button only — and OnSubmit. Listeners may destroy the button's object.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/PointerHandlers.hpp"

#include <functional>
#include <vector>

namespace maz {

class ClickEvent {
public:
    using Listener = std::function<void()>;
    int AddListener(Listener l); // returns an id for RemoveListener
    void RemoveListener(int id);
    void RemoveAllListeners() { _listeners.clear(); }
    size_t listenerCount() const { return _listeners.size(); }
    void Invoke(); // over a snapshot: listeners may add, remove or destroy

private:
    struct Entry {
        int id;
        Listener fn;
    };
    std::vector<Entry> _listeners;
    int _nextId = 1;
};

class Button : public Component, public IPointerClickHandler {
    MAZ_COMPONENT(Button, Component)
public:
    ClickEvent onClick;
    Ref<Graphic> targetGraphic; // default: the Graphic on the button's object
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    bool interactable() const { return _interactable; }
    void SetInteractable(bool on);
    // Held down by a pointer that is still over it.
    bool isPressed() const;

    void OnPointerClick(int button) override;
    virtual void OnSubmit();

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

protected:
    // Runs the listeners when the button is interactable and active.
    void Press();

private:
    void ApplyTint(Color c);
    bool _interactable = true;
};

} // namespace maz
