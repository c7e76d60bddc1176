// "Maze/Lever" and "Maze/TriggerPlate" with their signal senders.
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "maze/MazeDepth.hpp"
#include "maze/level/LevelMap.hpp"
#include "maze/level/PieceRecipes.hpp"
#include "maze/pieces/ContactTriggerPlateComponent.hpp"
#include "maze/pieces/LeverComponent.hpp"
#include "maze/pieces/TriggerSendComponent.hpp"
#include "templates/maze/MazeTemplates.hpp"
#include "templates/maze/TemplateKit.hpp"

namespace maz::maze_templates {

namespace {
// Adds one sender for a text such as "BLUE:OPEN_DOOR" and returns it. Text that does not parse
// adds nothing and gives null, so callers must be ready for a null result. Repeated calls put
// several senders on the same object.
TriggerSendComponent* AddSender(GameObject& g, const std::string& pairText) {
    auto pair = ParseSignalPair(pairText);
    if (!pair) return nullptr;
    auto* send = g.AddComponent<TriggerSendComponent>();
    send->signalType = static_cast<SignalType>(pair->signal);
    send->triggerType = static_cast<TriggerType>(pair->trigger);
    return send;
}

// The sprite child is created without a picture and handed to the component. The sound is added to
// the object but, unlike the plate's, not stored in a field.
GameObject* BuildLever(Scene& s, GameObject* parent) {
    GameObject* g = s.CreateObject("Lever", parent);
    auto* trigger = g->AddComponent<BoxCollider2D>();
    trigger->SetTrigger(true);
    trigger->SetSize({14, 14});
    auto* lever = g->AddComponent<LeverComponent>();
    lever->sprite = kit::SpriteChild(s, g, "Sprite", "");
    kit::AddSound(g, "lever");
    return g;
}

void ConfigureLever(GameObject& g, const LevelPiece& p) {
    auto* lever = g.GetComponent<LeverComponent>();
    if (auto c = ParseEnum<SignalType>(p.Get("signalType"))) lever->signalType = *c;
    // Each entry of the list gets its own sender, so one lever can drive several things; entries
    // that do not parse are skipped.
    for (const std::string& item : p.GetList("sends"))
        AddSender(g, item);
    kit::AddKeyLock(g.scene(), g, p.Get("needs"));
}

GameObject* BuildPlate(Scene& s, GameObject* parent) {
    GameObject* g = s.CreateObject("TriggerPlate", parent);
    auto* trigger = g->AddComponent<BoxCollider2D>();
    trigger->SetTrigger(true);
    trigger->SetSize({14, 14});
    auto* plate = g->AddComponent<ContactTriggerPlateComponent>();
    // The plate is drawn on the ground layer, whereas the lever's sprite uses the default layer.
    plate->sprite = kit::SpriteChild(s, g, "Sprite", "", {}, kGroundSortingLayer);
    plate->activateSound = kit::AddSound(g, "plate");
    return g;
}

void ConfigurePlate(GameObject& g, const LevelPiece& p) {
    auto* plate = g.GetComponent<ContactTriggerPlateComponent>();
    if (auto c = ParseEnum<SignalType>(p.Get("signalType"))) plate->signalType = *c;
    // The two senders are kept in separate fields so that on and off can send different signals.
    // Either field is null when its text gives no pair, as for a plate that sends just one of
    // them.
    plate->triggerOn = AddSender(g, p.Get("onSend"));
    plate->triggerOff = AddSender(g, p.Get("offSend"));
    // The sockets sit 10 above the plate, lower than the lever's default of 13.
    kit::AddKeyLock(g.scene(), g, p.Get("needs"), 10);
}
} // namespace

// Each recipe pairs a shared build step with a configure step that reads the map piece, so the
// builders themselves never see map data.
void RegisterSwitches() {
    Scene::RegisterTemplate("Maze/Lever", BuildLever);
    Scene::RegisterTemplate("Maze/TriggerPlate", BuildPlate);
    RegisterPieceRecipe("Lever", {"Maze/Lever", ConfigureLever});
    RegisterPieceRecipe("TriggerPlate", {"Maze/TriggerPlate", ConfigurePlate});
}

} // namespace maz::maze_templates
