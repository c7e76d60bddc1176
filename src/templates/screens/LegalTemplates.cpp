// The picture behind the legal popup.
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/resources/Resources.hpp"
#include "game/screens/LegalSceneComponent.hpp"
#include "templates/screens/ScreenTemplateBuilders.hpp"

namespace maz {

namespace {

// The component and its renderer sit on the same root. The picture is kept in a local so the
// component's spriteRenderer field can point straight at it, which is why the renderer is added
// first.
GameObject* BuildLegalScene(Scene& scene, GameObject* parent) {
    GameObject* root = scene.CreateObject("LegalScene", parent);
    auto* picture = root->AddComponent<SpriteRenderer>();
    picture->sprite = Resources::LoadSprite("MAZ/Images/Legal/legal_bg");
    root->AddComponent<LegalSceneComponent>()->spriteRenderer = picture;
    return root;
}

} // namespace

void RegisterLegalTemplates() {
    // The registered name matches the root object's name.
    Scene::RegisterTemplate("LegalScene", BuildLegalScene);
}

} // namespace maz
