// One-shot effects: "Maze/Poof" (a block fills water), "Maze/PortalSwirl", "Maze/KeyAppear_<COLOUR>".
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/SpriteAnimation.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "maze/MazeTypes.hpp"
#include "templates/maze/MazeTemplates.hpp"

namespace maz::maze_templates {

namespace {
// Builds short-lived sprite animations and registers them as scene templates. The builder returned
// here owns copies of its settings, because it runs later, once for each effect created, long
// after the registration call and its temporaries are gone.
Scene::TemplateBuilder Effect(std::string name, std::vector<std::string> frames, float fps, float scale) {
    return [name, frames, fps, scale](Scene& s, GameObject* parent) {
        GameObject* g = s.CreateObject(name, parent);
        g->transform().SetLocalScale({scale, scale, 1});
        auto* sr = g->AddComponent<SpriteRenderer>();
        sr->sortingLayer = 5;
        auto* anim = g->AddComponent<SpriteAnimation>();
        // Loading happens when an effect is created, not at registration; list order is playing
        // order.
        for (auto& f : frames)
            anim->frames.push_back(Resources::LoadSprite("MAZ/Images/Effects/" + f));
        anim->fps = fps;
        anim->destroyOnEnd = true;
        return g;
    };
}
} // namespace

void RegisterEffects() {
    // Five frames at 14 fps last about 0.36 s.
    Scene::RegisterTemplate("Maze/Poof",
                            Effect("Poof", {"poof_1", "poof_2", "poof_3", "poof_4", "poof_5"}, 14, 1.2f));
    Scene::RegisterTemplate(
        "Maze/PortalSwirl",
        Effect("PortalSwirl", {"portal_1", "portal_2", "portal_3", "portal_4"}, 12, 0.8f));
    const char* colours[] = {"SILVER", "LILAC", "RED", "GOLD", "GREEN"};
    // Index and file number go together: i = 0 gives SILVER and key_appear_01, i = 4 gives GREEN
    // and key_appear_05. A new colour needs a new bound too.
    for (int i = 0; i < 5; ++i)
        Scene::RegisterTemplate(std::string("Maze/KeyAppear_") + colours[i],
                                Effect("KeyAppear", {"key_appear_0" + std::to_string(i + 1)}, 5, 0.5f));
}

} // namespace maz::maze_templates
