/*
 * Passes a component's requests on to the scene that owns its object, and gives back its handle
 * when it goes.
 */
#include "engine/core/Component.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Scene.hpp"

namespace maz {

Component::~Component() {
    HandleTable::Release(_handle);
}

Transform& Component::transform() const {
    return _gameObject->transform();
}
Scene& Component::scene() const {
    return _gameObject->scene();
}

bool Component::isActiveAndEnabled() const {
    return _enabled && !_dead && _gameObject && _gameObject->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    _gameObject->scene().OnComponentEnabledChanged(*this);
}

void Component::StartRoutine(Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return;
    // Release above made this method the owner of the coroutine frame, so this early exit must
    // destroy it. h.done() is true when the routine ran to its end without ever waiting.
    if (h.done() || _dead || _pendingDestroy || !_gameObject->activeInHierarchy()) {
        h.destroy();
        return;
    }
    auto state = std::make_unique<RoutineState>();
    state->handle = h;
    // Held by handle, so the routine notices when its component is gone.
    state->owner = Ref<Component>(this);
    _gameObject->scene().AddRoutine(*this, std::move(state));
}

void Component::StopAllRoutines() {
    _gameObject->scene().StopRoutines(*this);
}

} // namespace maz
