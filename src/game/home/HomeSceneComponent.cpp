/*
 * Fills the home scene and reports how far its background reaches. Start adds the background
 * renderer, then instantiates the fields and the companions as children of this object, passing
 * each field its definition, the service and the dispatcher. GetMin and GetMax load the sprite
 * themselves, so they do not depend on Start having run.
 */
#include "game/home/HomeSceneComponent.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/platform/Log.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/resources/Resources.hpp"
#include "game/home/HomeFieldComponent.hpp"
#include "game/home/HomeFieldDefinition.hpp"

namespace maz {

namespace {
Vec3 ToVec3(const Float3& f) {
    return {f.x, f.y, f.z};
}
} // namespace

Vec3 HomeSceneComponent::GetMin() const {
    SpritePtr sprite = homeSceneDefinition ? Resources::LoadSprite(homeSceneDefinition->background) : nullptr;
    if (!sprite) return {};
    const Vec2 size = sprite->SizeUnits();
    // The pivot is a fraction of the size and sits at the origin. A 10 by 6 sprite with pivot
    // (0.5, 0.5) reaches from (-5, -3) here to (5, 3) in GetMax.
    return {-sprite->pivot.x * size.x, -sprite->pivot.y * size.y, 0};
}

Vec3 HomeSceneComponent::GetMax() const {
    SpritePtr sprite = homeSceneDefinition ? Resources::LoadSprite(homeSceneDefinition->background) : nullptr;
    if (!sprite) return {};
    const Vec2 size = sprite->SizeUnits();
    return {(1 - sprite->pivot.x) * size.x, (1 - sprite->pivot.y) * size.y, 0};
}

void HomeSceneComponent::Start() {
    if (!homeSceneDefinition) return;
    gameObject().AddComponent<SpriteRenderer>()->sprite =
        Resources::LoadSprite(homeSceneDefinition->background);
    const std::string& fieldTemplate = homeSceneDefinition->templateHomeField;
    // A missing field template costs only the fields; the companions below are still placed.
    if (!Scene::HasTemplate(fieldTemplate)) {
        Log::Error("home scene: no field template \"" + fieldTemplate + "\"");
    } else {
        for (const HomeFieldDefinition& definition : homeSceneDefinition->homeFieldDefinitionCollection) {
            GameObject* field = scene().Instantiate(fieldTemplate, &gameObject());
            field->transform().SetLocalPosition(ToVec3(definition.position));
            field->transform().SetLocalScale(ToVec3(definition.scale));
            if (auto* component = field->GetComponent<HomeFieldComponent>()) {
                // Points into the definition's own vector, which must not grow or shrink while the
                // fields exist.
                component->fieldDefinition = &definition;
                component->homeFieldService = homeFieldService;
                component->eventDispatcher = eventDispatcher;
            }
        }
    }
    if (Scene::HasTemplate(templateCompanions)) scene().Instantiate(templateCompanions, &gameObject());
}

} // namespace maz
