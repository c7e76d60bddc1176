// The maze's living decor: "Maze/NPC" with its waypoints "Maze/Beacon", the light-beam kit
// ("Maze/Emitter", "Maze/Beam", "Maze/Mirror", "Maze/Receiver") and "Maze/Arrow".
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/PolygonCollider2D.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "framework/utilities/Tags.hpp"
#include "maze/MazeDepth.hpp"
#include "maze/MazeLayers.hpp"
#include "maze/decor/ArrowComponents.hpp"
#include "maze/decor/LightBeam.hpp"
#include "maze/decor/NPC_Component.hpp"
#include "maze/level/LevelMap.hpp"
#include "maze/level/PieceRecipes.hpp"
#include "templates/maze/MazeTemplates.hpp"
#include "templates/maze/TemplateKit.hpp"

namespace maz::maze_templates {

namespace {
constexpr const char* kNpc = "MAZ/Images/NPC/npc_";
// These names become part of the sprite paths, so each must match its picture files. ConfigureNpc
// picks index 1 for figure 2.
const char* const kFigures[] = {"gardener", "runner"};

// The match is exact, capitals included. An empty or unknown name gives the caller's fallback.
NPCState StateOf(const std::string& name, NPCState fallback) {
    if (name == "Walking") return NPCState::Walking;
    if (name == "Running") return NPCState::Running;
    if (name == "Idle") return NPCState::Idle;
    return fallback;
}

// The figure's clips: "idle", "walk" and "run", chosen by the NPC's three animator flags.
void AddFigure(Scene& s, GameObject& npc, const std::string& figure) {
    // For "gardener" the base is "MAZ/Images/NPC/npc_gardener", and the clips load "_idle",
    // "_walk_1" to "_walk_4" and "_run_1" to "_run_2" from it. A new figure needs all seven
    // pictures.
    const std::string base = kNpc + figure;
    GameObject* sprite = kit::SpriteChild(s, &npc, "Sprite", base + "_idle", {0, 3.5f, 0});
    auto* anim = sprite->AddComponent<Animator>();
    anim->AddClip({"idle", {Resources::LoadSprite(base + "_idle")}, 1, true});
    AnimationClip walk{"walk", {}, 8, true};
    for (int i = 1; i <= 4; ++i)
        walk.frames.push_back(Resources::LoadSprite(base + "_walk_" + std::to_string(i)));
    anim->AddClip(std::move(walk));
    AnimationClip run{"run", {}, 10, true};
    for (int i = 1; i <= 2; ++i)
        run.frames.push_back(Resources::LoadSprite(base + "_run_" + std::to_string(i)));
    anim->AddClip(std::move(run));
    // Idle is the default clip and has no rule of its own, so it plays when neither the running
    // nor the walking flag is set.
    anim->SetDefaultClip("idle");
    anim->AddRule("Running", "run");
    anim->AddRule("Walking", "walk");
}

// Only the parts common to all NPCs are made here. The figure depends on the level piece and is
// added by ConfigureNpc, so an NPC created without its recipe has a shadow and no body.
GameObject* BuildNpc(Scene& s, GameObject* parent) {
    GameObject* g = s.CreateObject("NPC", parent);
    g->SetTag(Tags::NPC);
    auto* circle = g->AddComponent<CircleCollider2D>();
    circle->SetTrigger(true);
    circle->SetRadius(6);
    kit::SpriteChild(s, g, "Shadow", "MAZ/Images/Pieces/shadow_round", {0, -6, 0}, kGroundSortingLayer, 0.7f);
    g->AddComponent<NPC_Component>();
    return g;
}

void ConfigureNpc(GameObject& g, const LevelPiece& p) {
    auto* npc = g.GetComponent<NPC_Component>();
    npc->walkingSpeed = p.GetFloat("walkingSpeed", 20);
    npc->runningSpeed = p.GetFloat("runningSpeed", 45);
    // Figure 2 is the runner; any other number, or none, gives the gardener.
    AddFigure(g.scene(), g, kFigures[p.GetInt("figure", 1) == 2 ? 1 : 0]);
    // The random walk exists only for pieces that carry the key. Its value picks the way of
    // moving, and an unknown word means walking. The mask holds just the wall layer, so other
    // layers play no part in its checks.
    if (p.Has("randomWalk")) {
        auto* walk = g.AddComponent<RandomWalkComponent>();
        walk->RunOWalk = StateOf(p.Get("randomWalk"), NPCState::Walking);
        walk->minWaitTime = p.GetFloat("minWaitTime", 1);
        walk->maxWaitTime = p.GetFloat("maxWaitTime", 3);
        walk->layerMask = LayerBit(kWallLayer);
    }
}

// A waypoint: its number and the next one's are kept until the level has started, then linked.
class BeaconLink : public Component {
    MAZ_COMPONENT(BeaconLink, Component)
public:
    // Both numbers default to 0. A piece without targetBeacon therefore looks for a beacon
    // numbered 0; numbering the beacons from 1 leaves such a piece unlinked.
    int beacon = 0, next = 0;
    // Linking waits for Start because a beacon may point to one that is created after it, which
    // couldn't be found while the level is being built.
    void Start() override {
        auto* self = gameObject().GetComponent<NPC_BeaconComponent>();
        if (!self || !gameObject().parent()) return;
        // The search covers the whole scene by tag. It doesn't stop at the first match, so if two
        // beacons share a number the last one found wins. With no match targetBeacon stays as it
        // was.
        for (GameObject* other : scene().FindAllWithTag(Tags::Beacon))
            if (auto* link = other->GetComponent<BeaconLink>(); link && link->beacon == next)
                self->targetBeacon = other;
    }
};

GameObject* BuildBeacon(Scene& s, GameObject* parent) {
    GameObject* g = s.CreateObject("Beacon", parent);
    g->SetTag(Tags::Beacon);
    auto* box = g->AddComponent<BoxCollider2D>();
    box->SetTrigger(true);
    box->SetSize({4, 4});
    g->AddComponent<NPC_BeaconComponent>();
    g->AddComponent<BeaconLink>();
    return g;
}

// The numbers are only stored here; BeaconLink turns them into a reference later. A missing or
// unknown transitionState means walking.
void ConfigureBeacon(GameObject& g, const LevelPiece& p) {
    auto* b = g.GetComponent<NPC_BeaconComponent>();
    b->transitionDelay_min = p.GetFloat("transitionDelay_min", 0.5f);
    b->transitionDelay_max = p.GetFloat("transitionDelay_max", 1.5f);
    b->transitionState = StateOf(p.Get("transitionState", "Walking"), NPCState::Walking);
    auto* link = g.GetComponent<BeaconLink>();
    link->beacon = p.GetInt("beacon", 0);
    link->next = p.GetInt("targetBeacon", 0);
}

// Degrees about the z axis, counterclockwise, for something that points up at 0. UP has no line of
// its own: it shares the 0 that any unknown word gets.
float TurnOf(const std::string& way) {
    if (way == "RIGHT") return -90;
    if (way == "DOWN") return 180;
    if (way == "LEFT") return 90;
    return 0;
}

// Unlike the emitter, mirror and receiver, the beam has no piece recipe, so it is created by its
// template name and not placed by a level.
GameObject* BuildBeam(Scene& s, GameObject* parent) {
    GameObject* g = s.CreateObject("Beam", parent);
    auto* line = g->AddComponent<LineRenderer>();
    line->width = 2.2f;
    line->color = Color::Hex(0xfff3a0);
    line->sortingLayer = 5;
    g->AddComponent<BeamScript>();
    return g;
}

GameObject* BuildEmitter(Scene& s, GameObject* parent) {
    GameObject* g = s.CreateObject("Emitter", parent);
    kit::AddSprite(g, "MAZ/Images/Pieces/beam_emitter");
    g->AddComponent<EmitterScript>();
    return g;
}

void ConfigureEmitter(GameObject& g, const LevelPiece& p) {
    g.transform().SetLocalRotationZ(TurnOf(p.Get("direction", "UP")));
    g.GetComponent<EmitterScript>()->maxReflections = p.GetInt("maxReflections", 8);
}

// The polygon has no points yet, since its shape depends on which way the mirror faces.
// ConfigureMirror must run before the mirror can be hit. The layer is what lets a beam's cast pick
// out mirrors.
GameObject* BuildMirror(Scene& s, GameObject* parent) {
    GameObject* g = s.CreateObject("Mirror", parent);
    g->SetLayer(kMirrorLayer);
    kit::AddSprite(g, "MAZ/Images/Pieces/beam_mirror");
    auto* poly = g->AddComponent<PolygonCollider2D>();
    poly->SetTrigger(true);
    return g;
}

void ConfigureMirror(GameObject& g, const LevelPiece& p) {
    // A thin diagonal glass: SLASH runs from the bottom left to the top right.
    const bool slash = p.Get("facing") == "SLASH";
    // Here a is half the glass's extent along each axis and t its offset to either side. For SLASH
    // the corners are (-8.2, -5.8), (-5.8, -8.2), (8.2, 5.8) and (5.8, 8.2): a strip about 19.8
    // long and 3.4 thick. Both lists go round counterclockwise; swapping two points would make the
    // outline cross itself.
    const float a = 7, t = 1.2f;
    std::vector<Vec2> pts =
        slash ? std::vector<Vec2>{{-a - t, -a + t}, {-a + t, -a - t}, {a + t, a - t}, {a - t, a + t}}
              : std::vector<Vec2>{{a - t, -a - t}, {a + t, -a + t}, {-a + t, a + t}, {-a - t, a - t}};
    g.GetComponent<PolygonCollider2D>()->SetPoints(std::move(pts));
    // The picture is drawn as a slash, so it is mirrored for every other facing, a missing one
    // included, to match the collider.
    if (auto* sr = g.GetComponent<SpriteRenderer>()) sr->flipX = !slash;
}

GameObject* BuildReceiver(Scene& s, GameObject* parent) {
    GameObject* g = s.CreateObject("Receiver", parent);
    g->SetLayer(kReceiverLayer);
    kit::AddSprite(g, "MAZ/Images/Pieces/beam_receiver_off");
    auto* box = g->AddComponent<BoxCollider2D>();
    box->SetTrigger(true);
    box->SetSize({10, 10});
    auto* r = g->AddComponent<ReceiverScript>();
    // The lit picture lies over the unlit one with a small z offset, so the two don't share a
    // depth. It starts hidden, and the unlit sprite on the root stays in place beneath it.
    GameObject* lit = kit::SpriteChild(s, g, "Lit", "MAZ/Images/Pieces/beam_receiver_on", {0, 0, -0.01f});
    lit->SetActive(false);
    r->litPicture = lit;
    return g;
}

// Movement sits on the root and the picture on a child, so turning the picture doesn't turn the
// axis along which the root moves.
GameObject* BuildArrow(Scene& s, GameObject* parent) {
    GameObject* g = s.CreateObject("Arrow", parent);
    g->AddComponent<LevelArrowMoveComponent>();
    GameObject* pic =
        kit::SpriteChild(s, g, "Sprite", "MAZ/Images/Pieces/arrow_ground", {0, 0, 0}, kGroundSortingLayer);
    pic->AddComponent<ArrowAnimationComponent>()->amount = 3;
    return g;
}

// The direction of movement and the way the picture points are set separately. The added 90 turns
// the right-facing picture to TurnOf's zero: RIGHT gives -90 + 90 = 0, UP gives 90 and DOWN, the
// default, gives 270.
void ConfigureArrow(GameObject& g, const LevelPiece& p) {
    auto* move = g.GetComponent<LevelArrowMoveComponent>();
    // Only the exact word "Horizontal" selects that axis; anything else moves vertically.
    move->_direction = p.Get("direction", "Vertical") == "Horizontal" ? ArrowDirection::Horizontal
                                                                      : ArrowDirection::Vertical;
    move->distance = p.GetFloat("distance", 6);
    // The picture points right: turn it the way the designer asked.
    if (GameObject* pic = g.FindChild("Sprite"))
        pic->transform().SetLocalRotationZ(TurnOf(p.Get("points", "DOWN")) + 90);
}
} // namespace

void RegisterDecor() {
    Scene::RegisterTemplate("Maze/NPC", BuildNpc);
    Scene::RegisterTemplate("Maze/Beacon", BuildBeacon);
    Scene::RegisterTemplate("Maze/Beam", BuildBeam);
    Scene::RegisterTemplate("Maze/Emitter", BuildEmitter);
    Scene::RegisterTemplate("Maze/Mirror", BuildMirror);
    Scene::RegisterTemplate("Maze/Receiver", BuildReceiver);
    Scene::RegisterTemplate("Maze/Arrow", BuildArrow);
    RegisterPieceRecipe("NPC", {"Maze/NPC", ConfigureNpc});
    RegisterPieceRecipe("Beacon", {"Maze/Beacon", ConfigureBeacon});
    RegisterPieceRecipe("Emitter", {"Maze/Emitter", ConfigureEmitter});
    RegisterPieceRecipe("Mirror", {"Maze/Mirror", ConfigureMirror});
    // A receiver takes no values from the level, so its recipe has no configure function.
    RegisterPieceRecipe("Receiver", {"Maze/Receiver", nullptr});
    RegisterPieceRecipe("Arrow", {"Maze/Arrow", ConfigureArrow});
}

} // namespace maz::maze_templates
