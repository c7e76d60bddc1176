// "Maze/Water", "Maze/Block", "Maze/Slider", "Maze/ResetButton", "Maze/Sign".
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TextMesh.hpp"
#include "framework/utilities/Tags.hpp"
#include "maze/MazeDepth.hpp"
#include "maze/level/LevelMap.hpp"
#include "maze/level/PieceRecipes.hpp"
#include "maze/pieces/BlockComponent.hpp"
#include "maze/pieces/ResetButtonComponent.hpp"
#include "maze/pieces/SliderComponent.hpp"
#include "maze/pieces/SliderSpriteComponent.hpp"
#include "maze/pieces/WaterComponent.hpp"
#include "templates/maze/MazeTemplates.hpp"
#include "templates/maze/TemplateKit.hpp"

#include <cmath>

namespace maz::maze_templates {

namespace {
// Builds the obstacles and fixtures of a maze, from water and blocks to signs, and registers each
// under a template name and a piece class. Builders set up the physics, sprites and component
// links that are the same for every copy. Slider and Sign then take their differences from the map
// piece in a configure step, while the other three are complete as built. The configure functions
// find parts by component type or child name, so those must stay in step with the builders.
constexpr float kTile = LevelMap::kTileUnits;

GameObject* BuildWater(Scene& s, GameObject* parent) {
    GameObject* g = s.CreateObject("Water", parent);
    // Covers the full tile, so there is no gap to slip through between neighbouring water tiles.
    // Unlike the reset button's box, it is not made a trigger here.
    g->AddComponent<BoxCollider2D>()->SetSize({kTile, kTile});
    auto* water = g->AddComponent<WaterComponent>();
    water->sprite = kit::SpriteChild(s, g, "Sprite", "MAZ/Images/Pieces/water", {}, kGroundSortingLayer);
    water->fillSound = kit::AddSound(g, "water");
    return g;
}

GameObject* BuildBlock(Scene& s, GameObject* parent) {
    GameObject* g = s.CreateObject("Block", parent);
    g->SetTag(Tags::Block);
    auto* rb = g->AddComponent<Rigidbody2D>();
    // Four times the mass the hero template gives its body, so pushing takes effort.
    rb->SetMass(4);
    rb->SetLinearDamping(10);  // a nudge moves it a little, it does not glide away
    rb->SetSleepAllowed(true); // most blocks wait untouched for most of a level
    auto* box = g->AddComponent<BoxCollider2D>();
    // A corridor is 20 wide, which leaves one unit free on each side so that a block does not jam
    // between the hedges.
    box->SetSize({18, 18});
    box->SetFriction(0.2f);
    g->AddComponent<BlockComponent>();
    kit::SpriteChild(s, g, "Sprite", "MAZ/Images/Pieces/block", {0, 1, 0}, kStandingSortingLayer, 0.9f);
    return g;
}

GameObject* BuildSlider(Scene& s, GameObject* parent) {
    GameObject* g = s.CreateObject("Slider", parent);
    auto* slider = g->AddComponent<SliderComponent>();
    GameObject* track =
        kit::SpriteChild(s, g, "Track", "MAZ/Images/Pieces/slider_track", {}, kGroundSortingLayer);
    // Sliced drawing lets ConfigureSlider change the track's length without stretching its ends.
    track->GetComponent<SpriteRenderer>()->drawMode = SpriteDrawMode::Sliced;
    GameObject* part = kit::SpriteChild(s, g, "Sprite", "MAZ/Images/Pieces/slider", {0, 0, -0.01f},
                                        kStandingSortingLayer, 0.8f);
    // A kinematic body is moved by code and is not pushed aside by the hero or by blocks.
    part->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    // The radius is scaled with the part, 9 x 0.8 = 7.2, so changing the sprite's scale also
    // changes the area that hits.
    part->AddComponent<CircleCollider2D>()->SetRadius(9); // 7 world units at the part's scale
    part->AddComponent<SliderSpriteComponent>();
    slider->sprite = part;
    return g;
}

void ConfigureSlider(GameObject& g, const LevelPiece& p) {
    auto* slider = g.GetComponent<SliderComponent>();
    slider->distance = p.GetFloat("distance", 40);
    slider->duration = p.GetFloat("duration", 1);
    slider->delay = p.GetFloat("delay", 0);
    slider->damage = p.GetInt("damage", 10);
    if (GameObject* track = g.FindChild("Track")) {
        // The slider starts at the object's origin, so the track is centred halfway along the
        // path. A distance of 40 gives centre 20 and length 56, from -8 to 48, which is 8 units
        // past either end. With -40 the centre is -20, and fabs keeps the length at a positive 56.
        track->transform().SetLocalPosition({slider->distance / 2, 0, 0});
        track->GetComponent<SpriteRenderer>()->size = {std::fabs(slider->distance) + 16, 5};
    }
}

GameObject* BuildResetButton(Scene& s, GameObject* parent) {
    GameObject* g = s.CreateObject("ResetButton", parent);
    auto* box = g->AddComponent<BoxCollider2D>();
    box->SetTrigger(true);
    box->SetSize({18, 18});
    auto* reset = g->AddComponent<ResetButtonComponent>();
    reset->picture = kit::AddSprite(g, "MAZ/Images/Pieces/reset", kGroundSortingLayer);
    // Both labels differ only in name, text and height. The lambda captures by reference, which is
    // fine because it is used only before this function returns.
    auto label = [&](const char* name, const char* text, float y) {
        GameObject* l = kit::Child(s, g, name, {0, y, -0.05f});
        auto* t = l->AddComponent<TextMesh>();
        t->text = text;
        t->fontSize = 4;
        t->bold = true;
        t->color = Color::Hex(0xfff4dc);
        t->sortingLayer = 6; // over the hedges beside the corridor, as the hero's labels
        kit::AddTextBacking(s, *l);
        return t;
    };
    reset->reset = label("Reset", "RESET", -13);
    reset->sure = label("Sure", "SURE?", 13);
    // Overrides the cream colour from the lambda, so the question stands out from the plain label.
    reset->sure->color = Color::Hex(0xffb547);
    return g;
}

GameObject* BuildSign(Scene& s, GameObject* parent) {
    GameObject* g = s.CreateObject("Sign", parent);
    auto* t = g->AddComponent<TextMesh>();
    t->fontSize = 5;
    t->bold = true;
    t->maxWidth = 110;
    t->color = Color::Hex(0x3b2a35);
    return g;
}

void ConfigureSign(GameObject& g, const LevelPiece& p) {
    std::string text = p.Get("text");
    // The map holds a line break as a backslash followed by the letter n; each such pair becomes
    // one real newline. Searching again from the same index is enough, because the newline put
    // there cannot match, so the loop moves on and ends.
    for (size_t i = text.find("\\n"); i != std::string::npos; i = text.find("\\n", i))
        text.replace(i, 2, "\n");
    g.GetComponent<TextMesh>()->text = text;
    // Labels float over everything.
    Vec3 pos = g.transform().position();
    // Sets the world depth and keeps x and y, whatever depth the piece was placed at.
    g.transform().SetPosition({pos.x, pos.y, 0});
    // Above the hero's labels on layer 6 and below the tutorial bubble on layer 12.
    g.GetComponent<TextMesh>()->sortingLayer = 10;
}
} // namespace

void RegisterHazards() {
    Scene::RegisterTemplate("Maze/Water", BuildWater);
    Scene::RegisterTemplate("Maze/Block", BuildBlock);
    Scene::RegisterTemplate("Maze/Slider", BuildSlider);
    Scene::RegisterTemplate("Maze/ResetButton", BuildResetButton);
    Scene::RegisterTemplate("Maze/Sign", BuildSign);
    // A null configure function means that the piece reads no settings of its own from the map.
    RegisterPieceRecipe("Water", {"Maze/Water", nullptr});
    RegisterPieceRecipe("Block", {"Maze/Block", nullptr});
    RegisterPieceRecipe("Slider", {"Maze/Slider", ConfigureSlider});
    RegisterPieceRecipe("ResetButton", {"Maze/ResetButton", nullptr});
    RegisterPieceRecipe("Sign", {"Maze/Sign", ConfigureSign});
}

} // namespace maz::maze_templates
