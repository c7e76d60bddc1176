#include "ui/UiContext.hpp"

#include "engine/core/Scene.hpp"

#include <optional>

namespace maz {

namespace {

// Keeps the context with the scene, so it goes when the scene goes.
class UiContextSystem : public SceneSystem {
public:
    using SceneSystem::SceneSystem;
    std::optional<UiContext> context;
};

} // namespace

UiContext* UiContext::Of(Scene& scene) {
    auto* system = scene.FindSystem<UiContextSystem>();
    return system && system->context ? &*system->context : nullptr;
}

void UiContext::Set(Scene& scene, UiContext context) {
    scene.System<UiContextSystem>().context = std::move(context);
}

void UiContext::Clear(Scene& scene) {
    if (auto* system = scene.FindSystem<UiContextSystem>()) system->context.reset();
}

} // namespace maz
