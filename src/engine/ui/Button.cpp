/*
 * Turns clicks and submits into listener calls and keeps a graphic tinted to match the button's
 * state. The event system calls OnPointerClick, which passes the primary button on to Press, and
 * Press checks the state before invoking onClick. The tint is worked out again in every LateUpdate
 * from the interactable flag and the event system's pointer state, so nothing here stores whether
 * the button is held.
 */
#include "engine/ui/Button.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/EventSystem.hpp"

#include <algorithm>

namespace maz {

int ClickEvent::AddListener(Listener l) {
    // Ids count up from 1 and removals don't rewind the counter, so an id kept after its listener
    // is gone matches nothing.
    int id = _nextId++;
    _listeners.push_back({id, std::move(l)});
    return id;
}

void ClickEvent::RemoveListener(int id) {
    std::erase_if(_listeners, [id](const Entry& e) { return e.id == id; });
}

void ClickEvent::Invoke() {
    // A listener may destroy the button (deferred) or change the list: run over a copy, which
    // also keeps each function alive while it runs.
    std::vector<Entry> snapshot = _listeners;
    for (auto& e : snapshot)
        if (e.fn) e.fn();
}

void Button::Awake() {
    if (!targetGraphic) targetGraphic = Ref<Graphic>(gameObject().GetComponent<Graphic>());
}

bool Button::isPressed() const {
    auto* es = scene().FindSystem<EventSystem>();
    return es && es->IsPressing(*this);
}

void Button::SetInteractable(bool on) {
    _interactable = on;
    // Shows the change at once; a held button gets its pressed color back in the next LateUpdate.
    // A disabled button keeps the white that OnDisable gave it.
    if (isActiveAndEnabled()) ApplyTint(!on ? disabledColor : normalColor);
}

void Button::OnPointerClick(int button) {
    if (button != 0) return;
    Press();
}

void Button::OnSubmit() {
    Press();
}

void Button::Press() {
    if (!_interactable || !isActiveAndEnabled()) return;
    onClick.Invoke();
}

void Button::ApplyTint(Color c) {
    if (Graphic* g = targetGraphic.Get()) g->SetStateTint(c);
}

void Button::LateUpdate() {
    if (!targetGraphic) targetGraphic = Ref<Graphic>(gameObject().GetComponent<Graphic>()); // added later
    ApplyTint(!_interactable ? disabledColor : (isPressed() ? pressedColor : normalColor));
}

void Button::OnDisable() {
    ApplyTint(Color::White());
}

} // namespace maz
