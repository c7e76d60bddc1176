// "Maze/Player": the hero with its sprite and walk animation, shadow, carried block, health label,
// five key slots and the coin collector ring.
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TextMesh.hpp"
#include "framework/utilities/Tags.hpp"
#include "maze/MazeDepth.hpp"
#include "maze/level/LevelMap.hpp"
#include "maze/level/PieceRecipes.hpp"
#include "maze/player/CoinCollectorComponent.hpp"
#include "maze/player/PlayerCollectCircleComponent.hpp"
#include "maze/player/PlayerComponent.hpp"
#include "maze/player/PlayerKeyComponent.hpp"
#include "maze/player/PlayerOxygenComponent.hpp"
#include "templates/maze/MazeTemplates.hpp"
#include "templates/maze/TemplateKit.hpp"

namespace maz::maze_templates {

namespace {
// Puts together the player object: a physics body with the player component on the root, and
// children for the pictures, labels, key slots and coin collector. BuildHero creates each part and
// stores its pointer in the player component, which is how that component reaches them.
// ConfigureHero runs afterwards for heroes placed from a map, setting speed and health and adding
// oxygen where the level asks for it.
constexpr const char* kHero = "MAZ/Images/Hero/";
constexpr float kHeroRadius = 6.5f;     // a corridor is 20 wide
constexpr float kCollectorScale = 4.0f; // the collect radius (2.5 + skill) in the hero's ring units

GameObject* BuildHero(Scene& s, GameObject* parent) {
    GameObject* hero = s.CreateObject("Player", parent);
    hero->SetTag(Tags::Player);
    auto* rb = hero->AddComponent<Rigidbody2D>();
    // Collisions would otherwise turn the body, and with it the sprite and every label below it.
    rb->SetFixedRotation(true);
    rb->SetMass(1);
    auto* body = hero->AddComponent<CircleCollider2D>();
    // A diameter of 13 leaves 7 units of play in a corridor, so turning a corner needs no exact
    // steering.
    body->SetRadius(kHeroRadius);
    body->SetFriction(0); // slides along hedges instead of sticking to them
    auto* pc = hero->AddComponent<PlayerComponent>();
    pc->_rigidBody = rb;

    kit::SpriteChild(s, hero, "Shadow", "MAZ/Images/Pieces/shadow_round", {0, -6.5f, 0}, kGroundSortingLayer,
                     0.75f);
    GameObject* sprite = kit::SpriteChild(s, hero, "Sprite", std::string(kHero) + "hero_idle", {0, 3.5f, 0});
    auto* anim = sprite->AddComponent<Animator>();
    // A single looping picture; it is also the default clip set below, so the hero stands still
    // until a rule applies.
    anim->AddClip({"idle", {Resources::LoadSprite(std::string(kHero) + "hero_idle")}, 1, true});
    AnimationClip walk{"walk", {}, 10, true};
    for (int i = 1; i <= 4; ++i)
        walk.frames.push_back(Resources::LoadSprite(std::string(kHero) + "hero_walk_" + std::to_string(i)));
    // The clip is moved into the animator, so walk must not be used after this line.
    anim->AddClip(std::move(walk));
    anim->SetDefaultClip("idle");
    // All three flags lead to the same clip; none of these rules mirrors the sprite for the left
    // side.
    anim->AddRule("isWalkingLeft", "walk");
    anim->AddRule("isWalkingRight", "walk");
    anim->AddRule("isMoving", "walk");
    pc->playerAnimator = anim;

    GameObject* block =
        kit::SpriteChild(s, hero, "BlockSprite", "MAZ/Images/Pieces/block_carried", {0, 17, -0.01f});
    pc->blockSprite = block;

    GameObject* label = kit::Child(s, hero, "HealthText", {0, -11.5f, -0.02f});
    auto* text = label->AddComponent<TextMesh>();
    text->fontSize = 4.5f;
    text->bold = true;
    text->color = Color::Hex(0xfff4dc); // cream on its dark pill: reads over sand, hedge and water
    text->sortingLayer = 6;             // over the hedge in front
    kit::AddTextBacking(s, *label);
    pc->healthText = text;

    for (int i = 0; i < 5; ++i) {
        // Slots are 5.5 apart and centred over the hero: x = -11, -5.5, 0, 5.5, 11. Names count
        // from 1 but the list counts from 0, so KeySlot_1 is keyObjects[0].
        GameObject* slot = kit::Child(s, hero, "KeySlot_" + std::to_string(i + 1),
                                      {-11.0f + 5.5f * static_cast<float>(i), 25, -0.03f});
        auto* key = slot->AddComponent<PlayerKeyComponent>();
        key->sprite = kit::SpriteChild(s, slot, "Rune", "", {}, kStandingSortingLayer, 0.4f);
        pc->keyObjects.push_back(key);
    }

    GameObject* collector = kit::Child(s, hero, "CoinCollector");
    collector->transform().SetLocalScale({kCollectorScale, kCollectorScale, 1});
    auto* ring = collector->AddComponent<CircleCollider2D>();
    ring->SetTrigger(true);
    // Scaled by 4, this reaches 10 units around the hero. The collector has its own trigger on a
    // child, so it can be wider than the solid body without blocking movement.
    ring->SetRadius(2.5f);
    auto* line = collector->AddComponent<LineRenderer>();
    line->width = 0.6f;
    line->color = {1, 1, 1, 0.35f};
    line->sortingLayer = kGroundSortingLayer;
    line->orderInLayer = 5;
    auto* circle = collector->AddComponent<PlayerCollectCircleComponent>();
    circle->line = line;
    // Drawn slightly outside the trigger: 2.8 x 4 = 11.2 units against 10.
    circle->xradius = circle->yradius = 2.8f;
    collector->AddComponent<CoinCollectorComponent>();
    pc->coinCollector = collector;
    return hero;
}

void ConfigureHero(GameObject& g, const LevelPiece& p) {
    auto* pc = g.GetComponent<PlayerComponent>();
    pc->_speed = p.GetFloat("speed", 60);
    // Health and its maximum are read separately: a map that sets only health leaves the maximum
    // at 100.
    pc->_health = p.GetInt("health", 100);
    pc->_maxHealth = p.GetInt("maxHealth", 100);
    // The mere presence of the key decides: without it the hero has neither the oxygen component
    // nor its label.
    if (p.Has("oxygen")) {
        auto* oxygen = g.AddComponent<PlayerOxygenComponent>();
        oxygen->currentOxygen = p.GetFloat("oxygen", 100);
        GameObject* label = g.scene().CreateObject("OxygenText", &g);
        // Six units under the health label at -11.5, so the two lines do not overlap.
        label->transform().SetLocalPosition({0, -17.5f, -0.02f});
        auto* text = label->AddComponent<TextMesh>();
        text->fontSize = 4.5f;
        text->bold = true;
        text->sortingLayer = 6;
        kit::AddTextBacking(g.scene(), *label);
        oxygen->oxygenText = text;
    }
}
} // namespace

void RegisterHero() {
    Scene::RegisterTemplate("Maze/Player", BuildHero);
    RegisterPieceRecipe("Player", {"Maze/Player", ConfigureHero});
}

} // namespace maz::maze_templates
