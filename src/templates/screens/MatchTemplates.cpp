// The match scene (the maze's scene component, its virtual camera and zoom) and the match camera.
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Camera.hpp"
#include "framework/utilities/Tags.hpp"
#include "maze/MAZCamera.hpp"
#include "maze/MatchScene_MAZ.hpp"
#include "maze/ZoomComponent.hpp"
#include "templates/screens/ScreenTemplateBuilders.hpp"

namespace maz {

namespace {

GameObject* BuildMatchScene(Scene& scene, GameObject* parent) {
    GameObject* root = scene.CreateObject("MatchScene", parent);
    root->AddComponent<MatchScene_MAZ>();
    root->AddComponent<ZoomComponent>();
    // This child carries MAZCamera but no Camera component; the Camera belongs to the separate
    // MatchCamera template. Each has its own tag, so the two can be looked up apart, and both
    // start at z -10, in front of content at z 0.
    GameObject* virtualCamera = scene.CreateObject("MAZCamera", Vec3{0, 0, -10}, root);
    virtualCamera->SetTag(Tags::MAZCamera);
    virtualCamera->AddComponent<MAZCamera>();
    return root;
}

GameObject* BuildMatchCamera(Scene& scene, GameObject* parent) {
    GameObject* root = scene.CreateObject("MatchCamera", Vec3{0, 0, -10}, parent);
    root->SetTag(Tags::MatchCamera);
    auto* camera = root->AddComponent<Camera>();
    camera->orthographicSize = 110;
    camera->backgroundColor = Color::Hex(0x3f7a3a);
    return root;
}

} // namespace

// The two templates are registered separately because neither builder creates the other's object:
// instantiating MatchScene alone gives no Camera.
void RegisterMatchTemplates() {
    Scene::RegisterTemplate("MatchScene", BuildMatchScene);
    Scene::RegisterTemplate("MatchCamera", BuildMatchCamera);
}

} // namespace maz
