// "Maze/EventListener" (the hub) and "Maze/MAZManager" (one per match).
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "framework/utilities/Tags.hpp"
#include "maze/EventListener.hpp"
#include "maze/MAZManager.hpp"
#include "templates/maze/MazeTemplates.hpp"

namespace maz::maze_templates {

void RegisterManagers() {
    Scene::RegisterTemplate("Maze/EventListener", [](Scene& s, GameObject* parent) {
        GameObject* g = s.CreateObject("EventListener", parent);
        g->SetTag(Tags::EventListener);
        g->AddComponent<EventListener>();
        return g;
    });
    Scene::RegisterTemplate("Maze/MAZManager", [](Scene& s, GameObject* parent) {
        GameObject* g = s.CreateObject("MAZManager", parent);
        g->SetTag(Tags::MAZManager);
        // Switched off during fights; a small trigger far below the maze otherwise.
        auto* box = g->AddComponent<BoxCollider2D>();
        box->SetTrigger(true);
        box->SetSize({1, 1});
        box->SetOffset({0, -1000});
        auto* m = g->AddComponent<MAZManager>();
        m->levelList = MAZManager::ShippedLevels();
        return g;
    });
}

} // namespace maz::maze_templates
