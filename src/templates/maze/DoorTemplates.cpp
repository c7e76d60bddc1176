// "Maze/Door" (hedge door), "Maze/ExitDoor", "Maze/Exit".
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "maze/MazeDepth.hpp"
#include "maze/level/LevelMap.hpp"
#include "maze/level/PieceRecipes.hpp"
#include "maze/pieces/DoorComponent.hpp"
#include "maze/pieces/ElementKeyManagerComponent.hpp"
#include "maze/pieces/ExitComponent.hpp"
#include "maze/pieces/ExitDoorComponent.hpp"
#include "templates/maze/MazeTemplates.hpp"
#include "templates/maze/TemplateKit.hpp"

namespace maz::maze_templates {

namespace {
// One maze tile. The solid blocks and the door triggers are all sized from it, so they follow a
// change of tile size together.
constexpr float kTile = LevelMap::kTileUnits;

// The solid part is a child with its own collider, not a trigger, so it can be switched off to let
// the hero through while the door's trigger on the root stays in place.
GameObject* Solid(Scene& s, GameObject* parent) {
    GameObject* g = kit::Child(s, parent, "BlockCollider");
    g->AddComponent<BoxCollider2D>()->SetSize({kTile, kTile});
    return g;
}

// A locked door rattles when the hero touches it without every key it needs.
void AddLockedSound(GameObject& g) {
    // A door without a lock component gets no sound. The lock must already be on the object, so
    // this is called after AddKeyLock.
    if (auto* lock = g.GetComponent<ElementKeyManagerComponent>())
        lock->lockedSound = kit::AddSound(&g, "locked");
}

GameObject* BuildDoor(Scene& s, GameObject* parent) {
    GameObject* g = s.CreateObject("Door", parent);
    auto* trigger = g->AddComponent<BoxCollider2D>();
    trigger->SetTrigger(true);
    // Larger than the solid part on every side: the hero touches it from any corridor it can
    // reach the door from (it would stop at the solid's face short of a trigger of the same size).
    trigger->SetSize({kTile + 10, kTile + 10});
    auto* door = g->AddComponent<DoorComponent>();
    door->closedDoor = kit::SpriteChild(s, g, "Closed", "");
    // Both posts hang under one object, so showing or hiding it switches the whole open picture.
    GameObject* opened = kit::Child(s, g, "Opened");
    door->openedDoor = opened;
    door->openedPostA = kit::SpriteChild(s, opened, "PostA", "");
    door->openedPostB = kit::SpriteChild(s, opened, "PostB", "");
    door->blockCollider = Solid(s, g);
    // Every door gets the sparkle and the arrow, final or not, because isFinalDoor is read only in
    // ConfigureDoor. Their z offsets of -0.02 and -0.03 keep them apart from the door's pictures
    // and from each other.
    door->finalDoorAnimation = kit::SpriteChild(s, g, "FinalDoorAnimation", "MAZ/Images/Effects/sparkle",
                                                {0, 0, -0.02f}, kStandingSortingLayer, 0.6f);
    door->finalDoorArrow =
        kit::SpriteChild(s, g, "FinalDoorArrow", "MAZ/Images/Pieces/arrow_final", {0, 14, -0.03f});
    door->openDoorSound = kit::AddSound(g, "door");
    return g;
}

void ConfigureDoor(GameObject& g, const LevelPiece& p) {
    auto* door = g.GetComponent<DoorComponent>();
    // A missing or unknown orientation leaves the component's own default, and the test further
    // down uses whichever value results.
    if (auto o = ParseEnum<DoorOrientation>(p.Get("orientation"))) door->orientation = *o;
    door->isOpen = p.GetBool("isOpen", false);
    door->isActivated = p.GetBool("isActivated", true);
    door->isFinalDoor = p.GetBool("isFinalDoor", false);
    // BuildDoor places the arrow for a horizontal door, 14 above the centre. A vertical door gets
    // the side picture, 14 to the left, with the same z so the drawing order holds.
    if (door->orientation == DoorOrientation::VERTICAL) {
        if (GameObject* arrow = door->finalDoorArrow.Get()) {
            arrow->GetComponent<SpriteRenderer>()->sprite =
                Resources::LoadSprite("MAZ/Images/Pieces/arrow_final_side");
            arrow->transform().SetLocalPosition({-14, 0, -0.03f});
        }
    }
    kit::AddReceivers(g, p.Get("receivers"));
    // The lock comes before the sound: AddLockedSound looks it up on the door and would find
    // nothing if the two calls were swapped.
    kit::AddKeyLock(g.scene(), g, p.Get("needs"));
    AddLockedSound(g);
}

GameObject* BuildExitDoor(Scene& s, GameObject* parent) {
    GameObject* g = s.CreateObject("ExitDoor", parent);
    auto* trigger = g->AddComponent<BoxCollider2D>();
    trigger->SetTrigger(true);
    // As for the hedge door, the trigger reaches 5 beyond the solid tile on each side, so the hero
    // touches it before being stopped.
    trigger->SetSize({kTile + 10, kTile + 10});
    auto* door = g->AddComponent<ExitDoorComponent>();
    door->closedDoor = kit::SpriteChild(s, g, "Closed", "");
    door->openedDoor = kit::SpriteChild(s, g, "Opened", "");
    door->blockCollider = Solid(s, g);
    door->openSound = kit::AddSound(g, "door");
    return g;
}

// Takes the same open, activated and needs values as a door, but no orientation, final flag or
// receivers. Without values it starts closed and activated.
void ConfigureExitDoor(GameObject& g, const LevelPiece& p) {
    auto* door = g.GetComponent<ExitDoorComponent>();
    door->isOpen = p.GetBool("isOpen", false);
    door->isActivated = p.GetBool("isActivated", true);
    kit::AddKeyLock(g.scene(), g, p.Get("needs"));
    AddLockedSound(g);
}

// The exit has a trigger and no solid part, so the hero can walk onto it. It is drawn on the
// ground layer.
GameObject* BuildExit(Scene& s, GameObject* parent) {
    GameObject* g = s.CreateObject("Exit", parent);
    auto* trigger = g->AddComponent<BoxCollider2D>();
    trigger->SetTrigger(true);
    trigger->SetSize({10, 10});
    g->AddComponent<ExitComponent>();
    kit::AddSprite(g, "MAZ/Images/Pieces/exit", kGroundSortingLayer);
    return g;
}
} // namespace

// Each recipe names a template registered here, so the two strings must stay equal. The exit needs
// no values from the level and passes no configure function.
void RegisterDoors() {
    Scene::RegisterTemplate("Maze/Door", BuildDoor);
    Scene::RegisterTemplate("Maze/ExitDoor", BuildExitDoor);
    Scene::RegisterTemplate("Maze/Exit", BuildExit);
    RegisterPieceRecipe("Door", {"Maze/Door", ConfigureDoor});
    RegisterPieceRecipe("ExitDoor", {"Maze/ExitDoor", ConfigureExitDoor});
    RegisterPieceRecipe("Exit", {"Maze/Exit", nullptr});
}

} // namespace maz::maze_templates
