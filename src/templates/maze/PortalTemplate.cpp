// "Maze/Portal": base, glow, time bar with its "Bar", and the blocker zone around it.
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "framework/utilities/Tags.hpp"
#include "maze/MazeDepth.hpp"
#include "maze/level/LevelMap.hpp"
#include "maze/level/PieceRecipes.hpp"
#include "maze/pieces/PortalBlockerComponent.hpp"
#include "maze/pieces/PortalComponent.hpp"
#include "maze/pieces/PortalTimeBarComponent.hpp"
#include "templates/maze/MazeTemplates.hpp"
#include "templates/maze/TemplateKit.hpp"

#include <cctype>

namespace maz::maze_templates {

namespace {
// Builds a portal with a red base as a placeholder; ConfigurePortal swaps the base picture for the
// one of the portal's signal.
GameObject* BuildPortal(Scene& s, GameObject* parent) {
    GameObject* g = s.CreateObject("Portal", parent);
    g->SetTag(Tags::Portal);
    auto* trigger = g->AddComponent<BoxCollider2D>();
    trigger->SetTrigger(true);
    trigger->SetSize({8, 8});
    auto* portal = g->AddComponent<PortalComponent>();
    kit::SpriteChild(s, g, "Base", "MAZ/Images/Pieces/portal_base_red", {}, kGroundSortingLayer);
    GameObject* glow = kit::SpriteChild(s, g, "Glow", "", {0, 0, -0.01f}, kGroundSortingLayer, 0.75f);
    // Glow and base share the ground layer, so the higher order is what keeps the glow on top.
    glow->GetComponent<SpriteRenderer>()->orderInLayer = 2;
    portal->glow = glow;
    // The wait bar hangs below the portal, over the hedge in front and clear of the hero's label.
    GameObject* bar =
        kit::SpriteChild(s, g, "TimeBar", "MAZ/Images/Pieces/portal_timebar_bg", {0, -17, -0.02f}, 6);
    // The fill is a child of the bar and is placed 6.875 units left of the bar's centre. No
    // pointer to it is passed on, so its name "Bar" is the one handle given here.
    GameObject* fill =
        kit::SpriteChild(s, bar, "Bar", "MAZ/Images/Pieces/portal_timebar_fill", {-6.875f, 0, -0.01f}, 6);
    fill->GetComponent<SpriteRenderer>()->orderInLayer = 1;
    portal->timeBar = bar->AddComponent<PortalTimeBarComponent>();
    // The blocker zone is an object of its own because it needs a second, much wider trigger:
    // radius 28 around the portal against the 8 by 8 box on the portal itself.
    GameObject* zone = kit::Child(s, g, "Blocker");
    auto* circle = zone->AddComponent<CircleCollider2D>();
    circle->SetTrigger(true);
    circle->SetRadius(28);
    portal->isBlockedZone = zone->AddComponent<PortalBlockerComponent>();
    portal->portalSound = kit::AddSound(g, "portal");
    return g;
}

// The signal is read first, because the base picture and the object's name are both derived from
// it.
void ConfigurePortal(GameObject& g, const LevelPiece& p) {
    auto* portal = g.GetComponent<PortalComponent>();
    if (auto c = ParseEnum<SignalType>(p.Get("signalType"))) portal->signalType = *c;
    // A portal whose map entry does not mention isActive starts active.
    portal->isActive = p.GetBool("isActive", true);
    std::string colour(EnumName(portal->signalType));
    // The picture files use lower case names: BLUE becomes "blue" and loads portal_base_blue. The
    // cast to unsigned char is needed because tolower is undefined for negative char values.
    for (char& ch : colour)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (GameObject* base = g.FindChild("Base"))
        base->GetComponent<SpriteRenderer>()->sprite =
            Resources::LoadSprite("MAZ/Images/Pieces/portal_base_" + colour);
    // The piece id keeps portals of the same signal apart: a BLUE portal with id 7 is named
    // "Portal_BLUE_7".
    g.SetName("Portal_" + std::string(EnumName(portal->signalType)) + "_" + std::to_string(p.id));
    kit::AddReceivers(g, p.Get("receivers"));
    // The sockets sit 11 above the portal instead of the default 13. A piece that needs no keys
    // gets no lock at all.
    kit::AddKeyLock(g.scene(), g, p.Get("needs"), 11);
}
} // namespace

// The recipe refers to the template by name, so both strings must change together.
void RegisterPortal() {
    Scene::RegisterTemplate("Maze/Portal", BuildPortal);
    RegisterPieceRecipe("Portal", {"Maze/Portal", ConfigurePortal});
}

} // namespace maz::maze_templates
