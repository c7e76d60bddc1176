// The manager objects and the flying icons.
#include "engine/core/Scene.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "templates/ui/UiBuild.hpp"
#include "templates/ui/UiTemplateBuilders.hpp"
#include "ui/BackKeyComponent.hpp"
#include "ui/UIEffectManager.hpp"
#include "ui/UIManager.hpp"

namespace maz {

// Two kinds of object are made here: long-lived managers, each a root with its components, and
// small icon objects that fly over the screen. The icons share one helper and differ in name,
// starting sprite and component.
GameObject* BuildUIManager(Scene& scene, GameObject* parent) {
    GameObject* root = scene.CreateObject("UIManager", parent);
    root->AddComponent<UIManager>();
    root->AddComponent<BackKeyComponent>();
    return root;
}

// Made as a UI object, unlike the manager above, because it carries a canvas. Its order of 200 is
// also above the intro's 150.
GameObject* BuildUIEffectManager(Scene& scene, GameObject* parent) {
    GameObject* root = CreateUIObject(scene, "UIEffectManager", parent);
    root->AddComponent<Canvas>()->sortingOrder = 200; // over the popups
    root->AddComponent<UIEffectManager>();
    return root;
}

namespace {

// The icon takes no raycasts, so one in flight cannot swallow a touch meant for a button beneath
// it. A sprite that is not square keeps its proportions inside the 96 by 96 box.
GameObject* Particle(Scene& scene, GameObject* parent, const char* name, const char* sprite) {
    GameObject* obj = UiBuild::Box(scene, parent, name, {0, 0}, {96, 96});
    Image* image = UiBuild::AddImage(obj, UiBuild::UiSprite(sprite));
    image->raycastTarget = false;
    image->preserveAspect = true;
    return obj;
}

} // namespace

GameObject* BuildCurrencyParticle(Scene& scene, GameObject* parent) {
    GameObject* obj = Particle(scene, parent, "CurrencyParticle", "icon_coins");
    obj->AddComponent<CurrencyParticleComponent>();
    return obj;
}

GameObject* BuildResourceParticle(Scene& scene, GameObject* parent) {
    GameObject* obj = Particle(scene, parent, "ResourceParticle", "icon_apple");
    obj->AddComponent<ResourceParticleComponent>();
    return obj;
}

} // namespace maz
