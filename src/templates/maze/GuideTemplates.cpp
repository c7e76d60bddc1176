// The teaching levels' and the timed runs' pieces: "Maze/TutorialManager" with "Maze/Tutorial_1" ...
// "Maze/Tutorial_5", their bubble and circle, the tutorial zones and markers; "Maze/SpeedRun" with
// its two zones and its timer canvas.
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TextMesh.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "maze/level/LevelMap.hpp"
#include "maze/level/PieceRecipes.hpp"
#include "maze/speedrun/LevelSpeedRunComponent.hpp"
#include "maze/tutorial/TutorialComponent.hpp"
#include "maze/tutorial/TutorialDialogComponent.hpp"
#include "maze/tutorial/TutorialEventComponent.hpp"
#include "maze/tutorial/TutorialManager.hpp"
#include "templates/maze/MazeTemplates.hpp"
#include "templates/maze/TemplateKit.hpp"

#include <algorithm>

namespace maz::maze_templates {

namespace {
// Assembles the objects that guide the player and time a run, and ties the ones a level map can
// place to their piece classes. A build function makes the object with default values, then the
// recipe's configure function, where there is one, overwrites them from the map piece. Configure
// functions use the components without a null check, so each must stay paired with the template
// that adds them. The sorting layers here are relative to this constant, so the bubble, its text
// and the ring move together when it changes.
constexpr int kHintSortingLayer = 12; // over the maze and its labels

// A trigger box the size of the map rectangle (a tile when the rectangle is a point).
void FitZone(GameObject& g, const LevelPiece& p) {
    // One side at zero or below is enough to replace both: a 60 by 0 rectangle becomes a single
    // tile, not a strip.
    Vec2 size = p.size;
    if (size.x <= 0 || size.y <= 0) size = {LevelMap::kTileUnits, LevelMap::kTileUnits};
    // Trims one unit from each edge, so zones on neighbouring tiles do not touch: 60 by 20 becomes
    // 58 by 18. The lower bound of 1 keeps a very thin rectangle from giving an empty or negative
    // box.
    g.GetComponent<BoxCollider2D>()->SetSize({std::max(size.x - 2, 1.0f), std::max(size.y - 2, 1.0f)});
}

// Shared base of the tutorial, start and stop zones. The 18 by 18 box is what a zone keeps if it
// is created by template name alone, since FitZone runs only through the piece recipes.
GameObject* BuildZone(Scene& s, GameObject* parent, const char* name) {
    GameObject* g = s.CreateObject(name, parent);
    auto* box = g->AddComponent<BoxCollider2D>();
    box->SetTrigger(true);
    box->SetSize({18, 18});
    return g;
}

GameObject* BuildTutorialManager(Scene& s, GameObject* parent) {
    GameObject* g = s.CreateObject("TutorialManager", parent);
    g->AddComponent<TutorialManager>();
    return g;
}

void ConfigureTutorial(GameObject& g, const LevelPiece& p) {
    // Replaces the whole list with one template name, so script 3 gives "Maze/Tutorial_3".
    // RegisterGuides registers numbers 1 to 5 only, so the map value has to stay in that range; a
    // piece without one gets tutorial 1.
    g.GetComponent<TutorialManager>()->tutorials = {"Maze/Tutorial_" + std::to_string(p.GetInt("script", 1))};
}

// A template builder receives just the scene and the parent, so the script number is fixed at
// compile time and every tutorial gets a function of its own.
template <int N>
GameObject* BuildTutorial(Scene& s, GameObject* parent) {
    GameObject* g = s.CreateObject("Tutorial_" + std::to_string(N), parent);
    AddTutorialScript(*g, N);
    return g;
}

// The bubble's parts are children, so they move with the dialog object. The component is given the
// background and the text directly and does not depend on their names for these two.
GameObject* BuildDialog(Scene& s, GameObject* parent) {
    GameObject* g = s.CreateObject("TutorialDialog", parent);
    auto* dialog = g->AddComponent<TutorialDialogComponent>();
    // About 4 x 3 tiles; the tail points down at what the bubble is about.
    GameObject* bg = kit::SpriteChild(s, g, "Background", "MAZ/Images/UI/tutorial_bubble", {0, 0, 0},
                                      kHintSortingLayer, 36);
    GameObject* tail = kit::SpriteChild(s, g, "Tail", "MAZ/Images/UI/tutorial_bubble_tail", {0, -26, 0},
                                        kHintSortingLayer, 26);
    (void)tail;
    dialog->background = bg;
    GameObject* label = kit::Child(s, g, "Text", {0, 1, 0});
    auto* text = label->AddComponent<TextMesh>();
    text->fontSize = 4.3f;
    text->bold = true;
    text->maxWidth = 76;
    text->color = Color::Hex(0x3b2a35);
    // One layer above the bubble, 13 against 12, so the background cannot cover the words.
    text->sortingLayer = kHintSortingLayer + 1;
    dialog->text = text;
    return g;
}

GameObject* BuildCircle(Scene& s, GameObject* parent) {
    // The ring is a child at the size of a door; the circle itself keeps scale 1, so a circle put
    // on a key (scaled down by the tutorial) still rings the key.
    GameObject* g = s.CreateObject("TutorialCircle", parent);
    // Layer 11 puts the ring just under the bubble, which stays readable where the two overlap.
    GameObject* ring =
        kit::SpriteChild(s, g, "Ring", "MAZ/Images/UI/tutorial_circle", {0, 0, 0}, kHintSortingLayer - 1);
    ring->transform().SetLocalScale({11, 11, 1});
    return g;
}

GameObject* BuildTutorialZone(Scene& s, GameObject* parent) {
    GameObject* g = BuildZone(s, parent, "TutorialZone");
    g->AddComponent<TutorialEventComponent>();
    return g;
}

// Runs after BuildTutorialZone and relies on both the event component and the box collider it
// added.
void ConfigureTutorialZone(GameObject& g, const LevelPiece& p) {
    auto* zone = g.GetComponent<TutorialEventComponent>();
    zone->signalID = p.GetInt("signalID", 0);
    // Only the exact text "BLOCK" selects blocks; a missing, misspelt or lower-case value falls
    // back to the player.
    zone->targetObject = p.Get("target", "PLAYER") == "BLOCK" ? TutorialEventComponent::TargetObject::BLOCK
                                                              : TutorialEventComponent::TargetObject::PLAYER;
    // A piece that does not say otherwise gets a limit of 1.
    zone->maxTriggerEvents = p.GetInt("maxTriggerEvents", 1);
    FitZone(g, p);
}

// A bare object with no component added: what it offers is its place in the scene.
GameObject* BuildMarker(Scene& s, GameObject* parent) {
    return s.CreateObject("Marker", parent);
}

// --- timed runs ---

GameObject* BuildSpeedRun(Scene& s, GameObject* parent) {
    GameObject* g = s.CreateObject("SpeedRun", parent);
    g->AddComponent<LevelSpeedRunComponent>();
    return g;
}

void ConfigureSpeedRun(GameObject& g, const LevelPiece& p) {
    auto* run = g.GetComponent<LevelSpeedRunComponent>();
    run->levelID = p.GetInt("levelID", 0);
    // A piece without its own time gets 30 seconds.
    run->defaultSeconds = p.GetFloat("defaultSeconds", 30);
}

GameObject* BuildSpeedRunStart(Scene& s, GameObject* parent) {
    // The signal component shares the object with the trigger box, as in the stop zone. The box
    // size is still the default here and is fitted by the recipe.
    GameObject* g = BuildZone(s, parent, "SpeedRunStart");
    g->AddComponent<SpeedRunStartSignalComponent>();
    return g;
}

GameObject* BuildSpeedRunStop(Scene& s, GameObject* parent) {
    GameObject* g = BuildZone(s, parent, "SpeedRunStop");
    g->AddComponent<SpeedRunStopSignalComponent>();
    // The finish line: a chequered flag on the ground.
    kit::SpriteChild(s, g, "Flag", "MAZ/Images/Pieces/finish_line", {0, 0, 0}, -10);
    return g;
}

// The timer under the maze header: the clock box with the time at its right.
GameObject* BuildSpeedRunCanvas(Scene& s, GameObject* parent) {
    GameObject* root = CreateUIObject(s, "SpeedRunCanvas", parent);
    // Anchors in opposite corners with no extra size make the root fill its parent at any screen
    // size.
    RectOf(*root).Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortingOrder = 4;
    auto* c = root->AddComponent<SpeedRunCanvasComponent>();

    GameObject* box = CreateUIObject(s, "Timer", root);
    // Anchor and pivot are both at the top centre, so the offset is measured from the top edge:
    // the box reaches from 380 to 510 units below it.
    RectOf(*box).Set({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {400, 130}, {0, -380});
    auto* bg = box->AddComponent<Image>();
    bg->sprite = Resources::LoadSprite("MAZ/Images/UI/timer_bg");
    bg->type = ImageType::Sliced;
    // Display only: neither the box nor the text may take taps meant for what lies behind them.
    bg->raycastTarget = false;

    GameObject* label = CreateUIObject(s, "TimerText", box);
    // Stretched over the box, then made 120 narrower and moved 50 right. In the 400 wide box the
    // text runs from -90 to 190 around the centre, leaving 110 units at the left for the clock
    // picture and 10 at the right.
    RectOf(*label).Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {-120, 0}, {50, 0});
    auto* text = label->AddComponent<Text>();
    text->fontSize = 64;
    text->bold = true;
    text->color = Color::Hex(0x3b2a35);
    text->raycastTarget = false;
    // Starting text, shown until the canvas component is given something else to write.
    text->SetText("00:000");
    c->timerText = text;
    return root;
}
} // namespace

void RegisterGuides() {
    Scene::RegisterTemplate("Maze/TutorialManager", BuildTutorialManager);
    // These names have to match the ones ConfigureTutorial puts together. A sixth script needs a
    // line here as well as a case in AddTutorialScript.
    Scene::RegisterTemplate("Maze/Tutorial_1", BuildTutorial<1>);
    Scene::RegisterTemplate("Maze/Tutorial_2", BuildTutorial<2>);
    Scene::RegisterTemplate("Maze/Tutorial_3", BuildTutorial<3>);
    Scene::RegisterTemplate("Maze/Tutorial_4", BuildTutorial<4>);
    Scene::RegisterTemplate("Maze/Tutorial_5", BuildTutorial<5>);
    Scene::RegisterTemplate("Maze/TutorialDialog", BuildDialog);
    Scene::RegisterTemplate("Maze/TutorialCircle", BuildCircle);
    Scene::RegisterTemplate("Maze/TutorialZone", BuildTutorialZone);
    Scene::RegisterTemplate("Maze/Marker", BuildMarker);
    Scene::RegisterTemplate("Maze/SpeedRun", BuildSpeedRun);
    Scene::RegisterTemplate("Maze/SpeedRunStart", BuildSpeedRunStart);
    Scene::RegisterTemplate("Maze/SpeedRunStop", BuildSpeedRunStop);
    Scene::RegisterTemplate("Maze/SpeedRunCanvas", BuildSpeedRunCanvas);
    // The map's class name is not always the template's: "Tutorial" creates the manager, which
    // then holds the name of the numbered tutorial. The dialog, the circle and the timer canvas
    // get no recipe here.
    RegisterPieceRecipe("Tutorial", {"Maze/TutorialManager", ConfigureTutorial});
    RegisterPieceRecipe("TutorialZone", {"Maze/TutorialZone", ConfigureTutorialZone});
    RegisterPieceRecipe("Marker", {"Maze/Marker", nullptr});
    RegisterPieceRecipe("SpeedRun", {"Maze/SpeedRun", ConfigureSpeedRun});
    // FitZone already has the shape of a configure function, so both run zones use it directly.
    RegisterPieceRecipe("SpeedRunStart", {"Maze/SpeedRunStart", FitZone, "SpeedRun"});
    RegisterPieceRecipe("SpeedRunStop", {"Maze/SpeedRunStop", FitZone, "SpeedRun"});
}

} // namespace maz::maze_templates
