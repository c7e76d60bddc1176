// The merge board as the player sees it through "MergeCamera" (20 units high, portrait): the 4x4
// board in the middle under the bank row, the add and collect buttons below it, and the
// demonstration's pointer hand.
#include "templates/merge/MergeTemplates.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteAnimation.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TextMesh.hpp"
#include "engine/resources/Resources.hpp"
#include "framework/utilities/Tags.hpp"
#include "maze/pieces/ButtonComponent.hpp"
#include "merge/MergeAddButtonComponent.hpp"
#include "merge/MergeCellDisplayComponent.hpp"
#include "merge/MergeGridDisplayComponent.hpp"
#include "merge/MergeManager.hpp"
#include "merge/MergeStoneComponent.hpp"
#include "merge/MergeStoneTriggerComponent.hpp"
#include "merge/MergeTutorialComponent.hpp"

#include <cstdio>
#include <string>
#include <vector>

namespace maz {

namespace {

// Sort orders on the board (one sorting layer): floor, price, stone, lifted stone, effects, hand.
constexpr int kFloorOrder = 0;
constexpr int kPriceOrder = 2;
constexpr int kEffectOrder = 15;
constexpr int kHandOrder = 30;

// The view is 20 units high: the header and the bank row cover its top 3.5, the footer its
// bottom 2.2. The board and the buttons' row fill what lies between.
constexpr float kDelta = 2.4f;        // cell to cell
constexpr float kCellScale = 0.98f;   // cell art is 2.4 units
constexpr float kStoneScale = 0.9f;   // stone art is 1.92 units
constexpr float kBoardLift = 0.4f;    // the board's centre above the view's centre
constexpr float kButtonsY = -5.9f;    // the buttons' row below the view's centre
constexpr float kButtonsApart = 1.8f; // each button's centre from the middle

const std::string kUi = "MAZ/Images/UI/";

std::string StonePath(int c) {
    char path[64];
    std::snprintf(path, sizeof path, "MAZ/Images/UI/Merge/stone_%02d", c);
    return path;
}

GameObject* Child(Scene& s, GameObject* parent, const std::string& name, Vec3 local = {}) {
    GameObject* g = s.CreateObject(name, parent);
    g->transform().SetLocalPosition(local);
    return g;
}

SpriteRenderer* Sprite(GameObject* g, const std::string& path, int order, float scale = 1) {
    auto* sr = g->AddComponent<SpriteRenderer>();
    if (!path.empty()) sr->sprite = Resources::LoadSprite(path);
    sr->orderInLayer = order;
    g->transform().SetLocalScale({scale, scale, 1});
    return sr;
}

TextMesh* Label(Scene& s, GameObject* parent, const std::string& name, const std::string& text, Vec3 local,
                float size, Color color, int order) {
    GameObject* g = Child(s, parent, name, local);
    auto* t = g->AddComponent<TextMesh>();
    t->text = text;
    t->fontSize = size;
    t->bold = true;
    t->color = color;
    t->orderInLayer = order;
    return t;
}

// An effect whose frames are drawn at maze scale: the picture sits on a child scaled to `size`
// world units, so the effect object itself can be scaled as the board likes.
Scene::TemplateBuilder Effect(std::string name, std::vector<std::string> frames, float fps, float pixels,
                              float size) {
    return [=](Scene& s, GameObject* parent) {
        GameObject* g = s.CreateObject(name, parent);
        GameObject* pic = Child(s, g, "Picture");
        // Effects art: 3.2 pixels per unit.
        const float scale = size / (pixels / 3.2f);
        auto* sr = Sprite(pic, "", kEffectOrder, scale);
        (void)sr;
        auto* anim = pic->AddComponent<SpriteAnimation>();
        for (auto& f : frames)
            anim->frames.push_back(Resources::LoadSprite("MAZ/Images/Effects/" + f));
        anim->fps = fps;
        anim->destroyOnEnd = true;
        s.Destroy(g, static_cast<float>(frames.size()) / fps + 0.1f);
        return g;
    };
}

GameObject* BuildStone(Scene& s, GameObject* parent) {
    GameObject* g = Child(s, parent, "Stone");
    auto* stone = g->AddComponent<MergeStoneComponent>();
    GameObject* pic = Child(s, g, "StoneSprite");
    stone->stoneSprite = Sprite(pic, StonePath(1), MergeStoneComponent::kRestingOrder, kStoneScale);
    for (int c = 1; c <= 10; ++c)
        stone->valueSprites.push_back(Resources::LoadSprite(StonePath(c)));
    auto* body = g->AddComponent<Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::Kinematic);
    auto* circle = g->AddComponent<CircleCollider2D>();
    circle->SetRadius(0.75f);
    circle->SetTrigger(true);
    auto* trigger = g->AddComponent<MergeStoneTriggerComponent>();
    trigger->parentStone = stone;
    stone->mergeStoneTrigger = trigger;
    return g;
}

GameObject* BuildCell(Scene& s, GameObject* parent) {
    GameObject* g = s.CreateObject("MergeCellDisplay", parent);
    auto* cell = g->AddComponent<MergeCellDisplayComponent>();
    GameObject* floor = Child(s, g, "Floor");
    cell->backgroundSprite = Sprite(floor, MergeCellDisplayComponent::kOpenFloor, kFloorOrder, kCellScale);
    // On the dark pill of the locked floor.
    GameObject* cost = Child(s, g, "CostCoin", {-0.44f, -0.59f, 0});
    cell->costSprite = Sprite(cost, kUi + "img_coin-bank01", kPriceOrder, 0.46f);
    cell->costText =
        Label(s, g, "CostText", "", {0.24f, -0.59f, 0}, 0.44f, Color::Hex(0xfff4dc), kPriceOrder + 1);
    cell->sound_1 = g->AddComponent<AudioSource>(AudioClip::Load("stone"));
    cell->sound_2 = g->AddComponent<AudioSource>(AudioClip::Load("cell_unlock"));
    GameObject* stone = BuildStone(s, g);
    cell->currentStone = stone->GetComponent<MergeStoneComponent>();
    // The tap area of a locked cell (removed once it is open).
    auto* body = g->AddComponent<Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::Static);
    g->AddComponent<BoxCollider2D>()->SetSize({kDelta - 0.1f, kDelta - 0.1f});
    return g;
}

GameObject* BuildButton(Scene& s, GameObject* parent, const std::string& name, const std::string& sprite,
                        const std::string& label, Vec3 local) {
    GameObject* g = Child(s, parent, name, local);
    g->AddComponent<BoxCollider2D>()->SetSize({3.0f, 1.4f});
    g->AddComponent<AudioSource>(AudioClip::Load("button"));
    auto* picture = g->AddComponent<ButtonComponent>();
    GameObject* normal = Child(s, g, "Normal");
    Sprite(normal, kUi + "Merge/" + sprite, kFloorOrder);
    Label(s, normal, "Label", label, {0.36f, 0.02f, 0}, 0.44f, Color::White(), kPriceOrder);
    GameObject* pressed = Child(s, g, "Pressed");
    Sprite(pressed, kUi + "Merge/" + sprite + "_pressed", kFloorOrder);
    Label(s, pressed, "Label", label, {0.36f, -0.03f, 0}, 0.44f, Color::White(), kPriceOrder);
    pressed->SetActive(false);
    picture->normalButton = normal;
    picture->pressedButton = pressed;
    return g;
}

GameObject* BuildManager(Scene& s, GameObject* parent) {
    GameObject* root = s.CreateObject("MergeManager", parent);
    root->SetTag(Tags::MergeManager);
    auto* manager = root->AddComponent<MergeManager>();
    manager->sound_1 = root->AddComponent<AudioSource>(AudioClip::Load("merge"));

    GameObject* menu = Child(s, root, "MergeMenuDisplay");
    manager->MergeMenuDisplay = menu;
    GameObject* frame = Child(s, menu, "Frame", {0, kBoardLift, 0});
    // The frame art is 10.4 units across.
    Sprite(frame, kUi + "Merge/board_frame", kFloorOrder - 1, (4 * kDelta + 0.7f) / 10.4f);
    GameObject* add =
        BuildButton(s, menu, "AddButton", "btn_merge_add", "Add", {-kButtonsApart, kButtonsY, 0});
    add->AddComponent<MergeAddButtonComponent>()->mergeManager = root;
    GameObject* collect =
        BuildButton(s, menu, "CollectButton", "btn_merge_collect", "Collect", {kButtonsApart, kButtonsY, 0});
    collect->AddComponent<MergeCollectButtonComponent>()->mergeManager = root;

    GameObject* board = Child(s, root, "MergeGridDisplay", {-1.5f * kDelta, -1.5f * kDelta + kBoardLift, 0});
    board->SetTag("MergeGridDisplay");
    auto* display = board->AddComponent<MergeGridDisplayComponent>();
    display->positionDelta = kDelta;
    manager->mergeGridDisplay = board;

    GameObject* tutorialObj = Child(s, root, "MergeTutorial");
    auto* tutorial = tutorialObj->AddComponent<MergeTutorialComponent>();
    GameObject* hand = Child(s, tutorialObj, "Pointer", {0, -3, 0});
    // The fingertip (the sprite's pivot) a little above the pointer's own point.
    GameObject* handPic = Child(s, hand, "Hand", {0, 0.7f, 0});
    Sprite(handPic, kUi + "pointer_hand", kHandOrder, 1.2f);
    tutorial->pointer = hand;
    tutorial->addButton = add;
    tutorial->collectButton = collect;
    return root;
}

} // namespace

void RegisterMergeTemplates() {
    Scene::RegisterTemplate("MergeManager", BuildManager);
    Scene::RegisterTemplate("Merge/MergeCellDisplay", BuildCell);
    Scene::RegisterTemplate("Merge/Poof",
                            Effect("Poof", {"poof_1", "poof_2", "poof_3", "poof_4", "poof_5"}, 14, 64, 2.4f));
    Scene::RegisterTemplate(
        "Merge/MergeEffect",
        Effect("MergeEffect", {"merge_1", "merge_2", "merge_3", "merge_4"}, 12, 128, 3.4f));
}

} // namespace maz
