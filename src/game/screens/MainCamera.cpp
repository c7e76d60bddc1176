/*
 * Looks the camera up by object name on each call and keeps no reference; without a scene, object
 * or Camera component, Find gives null.
 */
#include "game/screens/MainCamera.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Camera.hpp"

namespace maz {

Camera* MainCamera::Find() {
    Scene* scene = Scene::Current();
    GameObject* obj = scene ? scene->Find("Main Camera") : nullptr;
    return obj ? obj->GetComponent<Camera>() : nullptr;
}

void MainCamera::MakeCurrent() {
    if (Camera* camera = Find()) camera->MakeCurrent();
}

} // namespace maz
