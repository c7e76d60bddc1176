/*
 * Asks the scene's EventSystem whether the pointer is over the interface; without a scene the
 * answer is false.
 */
#include "game/screens/InputHelper.hpp"

#include "engine/core/Scene.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/EventSystem.hpp"

namespace maz {

bool InputHelper::IsPointerOverUI(Scene* scene) {
    if (!scene) scene = Scene::Current();
    if (!scene) return false;
    EventSystem& events = scene->System<EventSystem>();
    // While a finger is down the mouse is not consulted.
    if (Input::touchCount() > 0) return events.IsAnyTouchOverUI();
    return Input::GetMouseButtonDown(0) && events.IsPointerOverUI();
}

} // namespace maz
