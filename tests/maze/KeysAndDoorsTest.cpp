#include "MazeTestSupport.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "maze/pieces/ContactTriggerPlateComponent.hpp"
#include "maze/pieces/DoorComponent.hpp"
#include "maze/pieces/ElementKeyComponent.hpp"
#include "maze/pieces/ElementKeyManagerComponent.hpp"
#include "maze/pieces/ExitDoorComponent.hpp"
#include "maze/pieces/KeyComponent.hpp"
#include "maze/pieces/LeverComponent.hpp"
#include "maze/pieces/TriggerSendComponent.hpp"
#include "maze/player/PlayerKeyComponent.hpp"

using namespace maz;
using namespace maz::test;

namespace {

struct KeysAndDoors : MazeFixture {
    DoorComponent* Door(const std::string& name) {
        GameObject* g = scene.Find(name);
        return g ? g->GetComponent<DoorComponent>() : nullptr;
    }
};

const PieceSpec kCoin{"Coin", {{"currencyType", "GOLD"}}};

TEST_F(KeysAndDoors, LockedDoorOpensOnceEveryNeededKeyIsIn) {
    Play({"#########", "#P.r..#E#", "#.....D.#", "#c....#.#", "#########"},
         {{'P', {"Player", {}}},
          {'r', {"Key", {{"keyColor", "RED"}}}},
          {'D', {"Door", {{"orientation", "VERTICAL"}, {"needs", "RED,GOLD"}}}},
          {'c', kCoin},
          {'E', {"Exit", {}}}});
    auto* door = scene.FindObjectOfType<DoorComponent>();
    auto* lock = door->gameObject().GetComponent<ElementKeyManagerComponent>();
    ASSERT_NE(lock, nullptr);
    // Only the needed sockets show.
    auto* silver = lock->SocketObject(KeyType::SILVER)->GetComponent<SpriteRenderer>();
    auto* red = lock->SocketObject(KeyType::RED)->GetComponent<SpriteRenderer>();
    EXPECT_FALSE(silver->enabled());
    EXPECT_TRUE(red->enabled());

    // A key touched by something that is not the hero stays.
    auto* key = scene.FindObjectOfType<KeyComponent>();
    GameObject* stranger = scene.CreateObject("Block");
    key->OnTriggerEnter(*stranger);
    EXPECT_FALSE(key->_isDestroying);

    Walk({1, 0}, 0.6f); // over the red key
    EXPECT_EQ(player()->keys, (std::vector<KeyType>{KeyType::RED}));
    door->OnTriggerEnter(*hero());
    EXPECT_FALSE(door->isOpen);
    EXPECT_TRUE(lock->isRedActive);
    EXPECT_TRUE(lock->SocketObject(KeyType::RED)->GetComponent<ElementKeyComponent>()->_isActive);
    EXPECT_FALSE(lock->isGoldActive);

    manager()->KeyCollect(KeyType::GOLD);
    door->OnTriggerEnter(*hero());
    EXPECT_TRUE(door->isOpen);
    EXPECT_FALSE(door->blockCollider->activeSelf());
    EXPECT_EQ(player()->keys.size(), 2u); // keys are kept, not used up
}

TEST_F(KeysAndDoors, KeysBeyondTheSlotsAreKeptButNotShown) {
    Play({"######", "#P.Ec#", "######"}, {{'P', {"Player", {}}}, {'E', {"Exit", {}}}, {'c', kCoin}});
    PlayerComponent* p = player();
    ASSERT_EQ(p->keyObjects.size(), 5u);
    p->keyObjects.resize(2);
    for (KeyType k : {KeyType::GOLD, KeyType::GOLD, KeyType::RED, KeyType::GREEN, KeyType::LILAC})
        p->AddKey(k);
    EXPECT_EQ(p->keys, (std::vector<KeyType>{KeyType::GOLD, KeyType::RED, KeyType::GREEN, KeyType::LILAC}));
    EXPECT_EQ(p->keyID, 4);
    EXPECT_EQ(p->keyObjects[0]->_keyType, KeyType::GOLD);
    EXPECT_EQ(p->keyObjects[1]->_keyType, KeyType::RED);
}

TEST_F(KeysAndDoors, BlueCloseReachesOnlyBlueCloseReceiversAndTheLeverFiresOnce) {
    Play({"#########", "#P.L...E#", "#c......#", "#.#A#B#C#", "#..#G#..#", "#########"},
         {{'P', {"Player", {}}},
          {'L', {"Lever", {{"signalType", "BLUE"}, {"sends", "BLUE:CLOSE_DOOR,GREEN:OPEN_DOOR"}}}},
          {'A',
           {"Door",
            {{"orientation", "HORIZONTAL"},
             {"isOpen", "true"},
             {"isActivated", "false"},
             {"receivers", "BLUE:CLOSE_DOOR"}}}},
          {'B',
           {"Door", {{"orientation", "HORIZONTAL"}, {"isOpen", "true"}, {"receivers", "BLUE:OPEN_DOOR"}}}},
          {'C',
           {"Door", {{"orientation", "HORIZONTAL"}, {"isOpen", "true"}, {"receivers", "RED:CLOSE_DOOR"}}}},
          {'G',
           {"Door",
            {{"orientation", "HORIZONTAL"}, {"isActivated", "false"}, {"receivers", "GREEN:OPEN_DOOR"}}}},
          {'c', kCoin},
          {'E', {"Exit", {}}}});
    std::vector<std::pair<SignalType, TriggerType>> sent;
    ClassEventSubscription<TriggerSendComponent&> sub;
    sub.Set(TriggerSendComponent::OnTriggered(), [&](TriggerSendComponent& s) {
        sent.push_back({s.signalType, s.triggerType});
    });
    auto doors = scene.FindObjectsOfType<DoorComponent>();
    ASSERT_EQ(doors.size(), 4u);
    // Doors in creation order: A, B, C (row 2), then G.
    DoorComponent *a = doors[0], *b = doors[1], *c = doors[2], *g = doors[3];
    ASSERT_TRUE(a->isOpen && b->isOpen && c->isOpen);
    ASSERT_FALSE(g->isOpen);

    Walk({1, 0}, 0.5f); // onto the lever
    auto* lever = scene.FindObjectOfType<LeverComponent>();
    EXPECT_TRUE(lever->isTriggered);
    EXPECT_FALSE(a->isOpen);
    EXPECT_TRUE(b->isOpen);
    EXPECT_TRUE(c->isOpen);
    EXPECT_TRUE(g->isOpen);
    const std::vector<std::pair<SignalType, TriggerType>> once{{SignalType::BLUE, TriggerType::CLOSE_DOOR},
                                                               {SignalType::GREEN, TriggerType::OPEN_DOOR}};
    EXPECT_EQ(sent, once);
    lever->OnTriggerEnter(*hero());
    EXPECT_EQ(sent, once);
}

TEST_F(KeysAndDoors, PlateHeldByHeroAndBlockComesUpWhenTheLastLeaves) {
    Play({"########", "#P..T.E#", "#c...#D#", "########"},
         {{'P', {"Player", {}}},
          {'T',
           {"TriggerPlate",
            {{"signalType", "RED"}, {"onSend", "RED:OPEN_DOOR"}, {"offSend", "RED:CLOSE_DOOR"}}}},
          {'D',
           {"Door",
            {{"orientation", "HORIZONTAL"},
             {"isActivated", "false"},
             {"receivers", "RED:OPEN_DOOR,RED:CLOSE_DOOR"}}}},
          {'c', kCoin},
          {'E', {"Exit", {}}}});
    auto* plate = scene.FindObjectOfType<ContactTriggerPlateComponent>();
    auto* door = scene.FindObjectOfType<DoorComponent>();
    int offs = 0;
    ClassEventSubscription<TriggerSendComponent&> sub;
    sub.Set(TriggerSendComponent::OnTriggered(), [&](TriggerSendComponent& s) {
        if (s.triggerType == TriggerType::CLOSE_DOOR) ++offs;
    });

    player()->CollectBlock();
    Walk({1, 0}, 0.95f); // three cells right: onto the plate
    ASSERT_TRUE(plate->isTriggered);
    EXPECT_TRUE(door->isOpen);
    player()->DropBlock();
    Frames(5);
    ASSERT_EQ(plate->_objectCounter, 2);

    Walk({0, -1}, 0.5f); // the hero steps off (down); the block keeps it down
    EXPECT_EQ(plate->_objectCounter, 1);
    EXPECT_TRUE(plate->isTriggered);
    EXPECT_TRUE(door->isOpen);
    EXPECT_EQ(offs, 0);

    scene.Destroy(scene.FindWithTag("Block"));
    Frames(1);
    EXPECT_FALSE(plate->isTriggered);
    EXPECT_FALSE(door->isOpen);
    EXPECT_EQ(offs, 1);
}

TEST_F(KeysAndDoors, ExitBehindALockedGateWinsTheMatch) {
    Play({"#########", "#P.g.X.E#", "#c......#", "#########"}, {{'P', {"Player", {}}},
                                                                {'g', {"Key", {{"keyColor", "GOLD"}}}},
                                                                {'X', {"ExitDoor", {{"needs", "GOLD"}}}},
                                                                {'c', kCoin},
                                                                {'E', {"Exit", {}}}});
    auto* gate = scene.FindObjectOfType<ExitDoorComponent>();
    EXPECT_FALSE(gate->isOpen);
    Walk({1, 0}, 2.0f);
    EXPECT_TRUE(gate->isOpen);
    EXPECT_EQ(match->goals, (std::vector<std::pair<int, int>>{{1, 1}}));
    EXPECT_EQ(match->turns, (std::vector<int>{1}));
    EXPECT_EQ(PreferenceStore::Global().GetInt("FirstLaunch", 0), 1);
    EXPECT_FALSE(player()->isActive);
    EXPECT_TRUE(std::any_of(infos.begin(), infos.end(), [](auto& l) { return l == "YOU WON THE GAME"; }));
}

} // namespace

namespace {

// World depth of what a renderer on the object draws (larger is further back).
float DrawDepth(GameObject& g) {
    return g.transform().position().z;
}

// An open door's posts against the hero walking through its gap: the hero in the gap is drawn over
// both posts (it walks between them); past the gap it goes behind them. A door across a sideways way
// has its lower post in front of the hero in the gap and its upper post behind it.
TEST_F(KeysAndDoors, OpenDoorPostsSortAgainstTheHeroByWhereEachStands) {
    Play({"#########", "#P..#...#", "#.#H#.#.#", "#...V..E#", "#c..#...#", "#########"},
         {{'P', {"Player", {}}},
          {'H', {"Door", {{"orientation", "HORIZONTAL"}, {"isOpen", "true"}}}},
          {'V', {"Door", {{"orientation", "VERTICAL"}, {"isOpen", "true"}}}},
          {'c', kCoin},
          {'E', {"Exit", {}}}});
    auto doors = scene.FindObjectsOfType<DoorComponent>();
    ASSERT_EQ(doors.size(), 2u);
    DoorComponent* across = doors[0]; // HORIZONTAL: posts left and right of an up-down way
    DoorComponent* sideways = doors[1];
    ASSERT_EQ(across->orientation, DoorOrientation::HORIZONTAL);
    ASSERT_EQ(sideways->orientation, DoorOrientation::VERTICAL);
    struct Case {
        DoorComponent* door;
        const char* where;
        Vec2 heroOffset; // from the door's centre
        bool inFrontOfA, inFrontOfB;
    };
    const Case cases[] = {
        {across, "coming into the gap from below", {0, -8}, true, true},
        {across, "in the middle of the gap", {0, 0}, true, true},
        {across, "leaving the gap at the top, legs between the posts", {0, 8}, true, true},
        {across, "past the gap, above the hedge line", {0, 17}, false, false},
        {across, "below the hedge line", {0, -17}, true, true},
        {sideways, "coming into the gap", {-8, 0}, true, false},
        {sideways, "in the gap, high", {0, 3}, true, false},
        {sideways, "leaving the gap, low", {8, -3}, true, false},
    };
    GameObject& heroSprite = *hero()->FindChild("Sprite");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        ASSERT_TRUE(c.door->isOpen);
        GameObject* a = c.door->openedPostA.Get();
        GameObject* b = c.door->openedPostB.Get();
        ASSERT_TRUE(a && b && a->activeInHierarchy() && b->activeInHierarchy());
        ASSERT_NE(a->GetComponent<SpriteRenderer>()->sprite, nullptr);
        ASSERT_NE(b->GetComponent<SpriteRenderer>()->sprite, nullptr);
        Vec3 d = c.door->transform().position();
        hero()->transform().SetPosition({d.x + c.heroOffset.x, d.y + c.heroOffset.y, 0});
        player()->Move({0, 0}); // the hero takes its depth from where it stands
        EXPECT_EQ(DrawDepth(heroSprite) < DrawDepth(*a), c.inFrontOfA);
        EXPECT_EQ(DrawDepth(heroSprite) < DrawDepth(*b), c.inFrontOfB);
    }
}

} // namespace

namespace {

// The hero touching a locked hedge door or exit gate without every key it needs: the gate shakes
// and comes back to rest, the missing keys (only those) pop up over it and go, the lock rattles,
// and nothing about the lock changes. Touches while that shows add nothing; a block's touch shows
// nothing; with every key in, the touch opens the gate and shows nothing.
TEST_F(KeysAndDoors, ALockedGateTouchedWithoutItsKeysShowsTheMissingOnes) {
    struct Case {
        const char* cls;
        std::vector<std::pair<std::string, std::string>> props;
    };
    const Case cases[] = {
        {"Door", {{"orientation", "VERTICAL"}, {"needs", "RED,GOLD,GREEN"}}},
        {"ExitDoor", {{"needs", "RED,GOLD,GREEN"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls);
        if (host) {
            scene.DestroyAll();
            host = nullptr;
        }
        Play({"#######", "#P.D.E#", "#c.#..#", "#.....#", "#######"},
             {{'P', {"Player", {}}}, {'D', {c.cls, c.props}}, {'c', kCoin}, {'E', {"Exit", {}}}});
        GameObject* gate = scene.Find(c.cls);
        ASSERT_NE(gate, nullptr);
        auto* lock = gate->GetComponent<ElementKeyManagerComponent>();
        ASSERT_NE(lock, nullptr);
        GameObject* closed = gate->FindChild("Closed");
        ASSERT_NE(closed, nullptr);
        const Vec3 rest = closed->transform().localPosition();
        auto icons = [&] {
            std::vector<std::string> names;
            for (GameObject* child : gate->children())
                if (child->name().rfind("MissingKey_", 0) == 0 && !child->IsPendingDestroy())
                    names.push_back(child->name());
            return names;
        };
        manager()->KeyCollect(KeyType::RED);

        // A block's touch shows nothing.
        GameObject* block = scene.CreateObject("Block");
        block->SetTag("Block");
        if (auto* door = gate->GetComponent<DoorComponent>())
            door->OnTriggerEnter(*block);
        else
            gate->GetComponent<ExitDoorComponent>()->OnTriggerEnter(*block);
        EXPECT_TRUE(icons().empty());

        // Into the gate, up to the touch.
        Input::SetStickOverride({1, 0}, true);
        for (int i = 0; i < 60 && !lock->IsShowingMissingKeys(); ++i)
            Frames(1);
        Input::SetStickOverride({0, 0}, false);
        EXPECT_EQ(icons(), (std::vector<std::string>{"MissingKey_GOLD", "MissingKey_GREEN"}));
        EXPECT_TRUE(lock->IsShowingMissingKeys());
        EXPECT_TRUE(lock->lockedSound && lock->lockedSound->isPlaying());
        EXPECT_TRUE(lock->isRedActive);
        EXPECT_FALSE(lock->IsUnlocked());
        // It shakes...
        bool moved = false;
        for (int i = 0; i < 20; ++i) {
            Frames(1);
            moved = moved || std::abs(closed->transform().localPosition().x - rest.x) > 0.5f;
        }
        EXPECT_TRUE(moved);
        // ...and a touch meanwhile starts nothing new.
        EXPECT_FALSE(lock->RefuseTouch(closed));
        EXPECT_EQ(icons().size(), 2u);

        Seconds(ElementKeyManagerComponent::kFeedbackSeconds);
        EXPECT_TRUE(icons().empty());
        EXPECT_FALSE(lock->IsShowingMissingKeys());
        EXPECT_EQ(closed->transform().localPosition().x, rest.x);
        EXPECT_TRUE(closed->activeSelf()); // still shut: only a touch of feedback
        EXPECT_EQ(player()->keys, (std::vector<KeyType>{KeyType::RED}));

        // With every key, the touch opens it and shows nothing.
        manager()->KeyCollect(KeyType::GOLD);
        manager()->KeyCollect(KeyType::GREEN);
        Walk({-1, 0}, 0.5f);
        Walk({1, 0}, 0.6f);
        EXPECT_TRUE(icons().empty());
        EXPECT_FALSE(closed->activeSelf());
    }
}

} // namespace
