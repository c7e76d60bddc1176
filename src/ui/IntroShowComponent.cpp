/*
 * Does nothing without the template; otherwise it asks for the first page itself, since
 * IntroManager's Awake leaves every page hidden.
 */
#include "ui/IntroShowComponent.hpp"

#include "engine/core/Scene.hpp"
#include "framework/utilities/Tags.hpp"
#include "ui/IntroManager.hpp"

namespace maz {

void IntroShowComponent::Start() {
    if (!Scene::HasTemplate(IntroTemplate)) return;
    GameObject* intro = scene().Instantiate(IntroTemplate, scene().FindWithTag(Tags::MAZCanvas));
    if (auto* manager = intro ? intro->GetComponent<IntroManager>() : nullptr) manager->ShowNextPage();
}

} // namespace maz
