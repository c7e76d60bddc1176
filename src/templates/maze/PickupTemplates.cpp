// "Maze/Coin", "Maze/Key", "Maze/OxygenPack", "Maze/HealthPack".
#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "framework/utilities/Tags.hpp"
#include "maze/MazeDepth.hpp"
#include "maze/level/LevelMap.hpp"
#include "maze/level/PieceRecipes.hpp"
#include "maze/pieces/CollectableComponent.hpp"
#include "maze/pieces/HealthPackComponent.hpp"
#include "maze/pieces/KeyComponent.hpp"
#include "maze/pieces/OxygenComponent.hpp"
#include "templates/maze/MazeTemplates.hpp"
#include "templates/maze/TemplateKit.hpp"

#include <cstdio>

namespace maz::maze_templates {

namespace {
// Builds what all coins share; the currency of a single coin is set afterwards by ConfigureCoin.
GameObject* BuildCoin(Scene& s, GameObject* parent) {
    GameObject* g = s.CreateObject("Coin", parent);
    g->SetTag(Tags::Coin);
    auto* box = g->AddComponent<BoxCollider2D>();
    box->SetTrigger(true);
    box->SetSize({10, 10});
    auto* coin = g->AddComponent<CollectableComponent>();
    // The picture files count from 01 and the list from 0, so coins[0] holds coin_01 and coins[9]
    // holds coin_10. The order of loading is the order of the frames.
    for (int i = 1; i <= 10; ++i) {
        char path[64];
        std::snprintf(path, sizeof path, "MAZ/Images/Pieces/coin_%02d", i);
        coin->coins.push_back(Resources::LoadSprite(path));
    }
    coin->shadow =
        kit::SpriteChild(s, g, "Shadow", "MAZ/Images/Pieces/shadow_coin", {0, -5, 0}, kGroundSortingLayer);
    // This child starts without a picture, since the pictures are held in the component's coins
    // list.
    coin->coinSprite = kit::SpriteChild(s, g, "Sprite", "", {0, 2, 0});
    coin->collectSound = kit::AddSound(g, "coin");
    return g;
}

// A currency text that does not parse leaves the component's own default in place.
void ConfigureCoin(GameObject& g, const LevelPiece& p) {
    if (auto t = ParseCurrencyType(p.Get("currencyType")))
        g.GetComponent<CollectableComponent>()->currencyType = *t;
}

GameObject* BuildKey(Scene& s, GameObject* parent) {
    GameObject* g = s.CreateObject("Key", parent);
    auto* box = g->AddComponent<BoxCollider2D>();
    box->SetTrigger(true);
    box->SetSize({12, 12});
    auto* key = g->AddComponent<KeyComponent>();
    key->shadow =
        kit::SpriteChild(s, g, "Shadow", "MAZ/Images/Pieces/shadow_key", {0, -6, 0}, kGroundSortingLayer);
    key->sprite = kit::SpriteChild(s, g, "Sprite", "", {0, 2, 0});
    key->collectSound = kit::AddSound(g, "key");
    return g;
}

// The name is made after the colour has been read, so it shows the colour in force: RED gives
// "Key_RED", and an unreadable colour gives the name of the default one.
void ConfigureKey(GameObject& g, const LevelPiece& p) {
    auto* key = g.GetComponent<KeyComponent>();
    if (auto k = ParseEnum<KeyType>(p.Get("keyColor"))) key->keyColor = *k;
    g.SetName("Key_" + std::string(EnumName(key->keyColor)));
}

// Shared by both packs. Pack must be a component with a sprite member that accepts the child
// object; the size is left to the configure step.
template <class Pack>
GameObject* BuildPack(Scene& s, GameObject* parent, const char* name) {
    GameObject* g = s.CreateObject(name, parent);
    auto* circle = g->AddComponent<CircleCollider2D>();
    circle->SetTrigger(true);
    circle->SetRadius(6);
    auto* pack = g->AddComponent<Pack>();
    // Unlike the coin's and the key's, this shadow is not handed to the component; it is simply a
    // child of the pack.
    kit::SpriteChild(s, g, "Shadow", "MAZ/Images/Pieces/shadow_coin", {0, -7, 0}, kGroundSortingLayer);
    pack->sprite = kit::SpriteChild(s, g, "Sprite", "", {0, 1, 0});
    return g;
}

// The small and medium packs share a neutral picture: a mark on top tells oxygen from health.
void AddMark(GameObject& g, const char* mark) {
    // The mark sits at the same height as the pack's picture and 0.01 nearer to the camera, which
    // looks from negative z, so it is drawn in front.
    kit::SpriteChild(g.scene(), &g, "Mark", std::string("MAZ/Images/Pieces/") + mark, {0, 1, -0.01f});
}

// The size is settled before the mark is chosen, so a pack left at its default size is judged by
// that default. SMALL and MEDIUM get the mark, other sizes keep their picture alone. Each call
// adds a mark, so configure a pack once.
void ConfigureOxygen(GameObject& g, const LevelPiece& p) {
    auto* pack = g.GetComponent<OxygenComponent>();
    if (auto v = ParseEnum<OxygenPackSize>(p.Get("size"))) pack->oxygenPackSize = *v;
    if (pack->oxygenPackSize == OxygenPackSize::SMALL || pack->oxygenPackSize == OxygenPackSize::MEDIUM)
        AddMark(g, "mark_oxygen");
}

// Follows the same steps as ConfigureOxygen, with the health pack's own size enum and mark.
void ConfigureHealth(GameObject& g, const LevelPiece& p) {
    auto* pack = g.GetComponent<HealthPackComponent>();
    if (auto v = ParseEnum<HealthPackSize>(p.Get("size"))) pack->healthPackSize = *v;
    if (pack->healthPackSize == HealthPackSize::SMALL || pack->healthPackSize == HealthPackSize::MEDIUM)
        AddMark(g, "mark_health");
}
} // namespace

void RegisterPickups() {
    Scene::RegisterTemplate("Maze/Coin", BuildCoin);
    Scene::RegisterTemplate("Maze/Key", BuildKey);
    // BuildPack takes a name as a third argument, while a template builder takes just the scene
    // and the parent, so a lambda supplies the type and the name.
    Scene::RegisterTemplate("Maze/OxygenPack", [](Scene& s, GameObject* p) {
        return BuildPack<OxygenComponent>(s, p, "OxygenPack");
    });
    Scene::RegisterTemplate("Maze/HealthPack", [](Scene& s, GameObject* p) {
        return BuildPack<HealthPackComponent>(s, p, "HealthPack");
    });
    // A recipe ties a piece name to a template and the function that applies the piece's map
    // properties to the built object. The template name must match the one registered above letter
    // for letter.
    RegisterPieceRecipe("Coin", {"Maze/Coin", ConfigureCoin});
    RegisterPieceRecipe("Key", {"Maze/Key", ConfigureKey});
    RegisterPieceRecipe("OxygenPack", {"Maze/OxygenPack", ConfigureOxygen});
    RegisterPieceRecipe("HealthPack", {"Maze/HealthPack", ConfigureHealth});
}

} // namespace maz::maze_templates
