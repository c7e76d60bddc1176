/*
 * Checks how the event hub and the host pass maze events and menu switches on to the managers of
 * other modules. Those managers are replaced by fakes that write a short line into one shared
 * list, so a test can compare which calls arrived and in what order. Some fakes are created by the
 * host through scene templates; others are placed in the scene or registered with the hub by the
 * test. Since the list outlives a single test, the fixture clears it first.
 */
#include "MazeTestSupport.hpp"

#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/Animator.hpp"
#include "maze/HubNotifications.hpp"
#include "maze/HubTargets.hpp"
#include "maze/pieces/CollectableComponent.hpp"
#include "maze/pieces/ExitComponent.hpp"
#include "maze/pieces/KeyComponent.hpp"
#include "maze/player/FixedJoystick.hpp"

using namespace maz;
using namespace maz::test;

namespace {

// Stand-ins for the managers of other modules, recording what reaches them.
struct Calls {
    // Lines from all fakes go into this one list in the order of the calls, which makes the order
    // between different managers checkable.
    std::vector<std::string> log;
};
// The list is created on first use and lives until the program ends. Components made by templates
// can reach it without being handed a pointer.
Calls& calls() {
    static Calls c;
    return c;
}

// It is both a component and the interface, so a test can attach it to an object and hand the same
// pointer to the hub.
class FakeMissions : public Component, public IMazeDailyMissions {
    MAZ_COMPONENT(FakeMissions, Component)
public:
    void CoinCollected() override { calls().log.push_back("missions.coin"); }
    void EnemyKilled() override { calls().log.push_back("missions.enemy"); }
    void Skill() override { calls().log.push_back("missions.skill"); }
    void MergeCoins() override { calls().log.push_back("missions.merge"); }
};

class FakeHeader : public Component, public IMazeHeaderPanel {
    MAZ_COMPONENT(FakeHeader, Component)
public:
    void ResetCoinCounter() override { calls().log.push_back("header.reset"); }
    // The flag separates an update caused by a coin from a plain redraw, and the two get different
    // lines.
    void UpdatePanel(bool coin) override { calls().log.push_back(coin ? "header.coin" : "header.redraw"); }
};

class FakeSkills : public Component, public IMazeSkillManager {
    MAZ_COMPONENT(FakeSkills, Component)
public:
    // Tests set these before a level loads, to see the skill values arrive in the hero.
    float speed = 0, radius = 0;
    void Init(Bank&) override { calls().log.push_back("skills.init"); }
    float speedSkill() const override { return speed; }
    float collectRadiusSkill() const override { return radius; }
    float mergeLuckSkill() const override { return 0; }
    void OnSkillUpgrade(int type) override { calls().log.push_back("skills.upgrade" + std::to_string(type)); }
    void Open() override { calls().log.push_back("skills.open"); }
    void Close() override { calls().log.push_back("skills.close"); }
};

class FakeSkillDisplay : public Component, public IMazeSkillDisplay {
    MAZ_COMPONENT(FakeSkillDisplay, Component)
public:
    void Init(IMazeSkillManager&) override { calls().log.push_back("display.init"); }
    void UpdateDisplay() override { calls().log.push_back("display.update"); }
};

class FakeMerge : public Component, public IMazeMergeManager {
    MAZ_COMPONENT(FakeMerge, Component)
public:
    void Init(Bank&, IMazeSkillManager*) override { calls().log.push_back("merge.init"); }
    void DropMergeStone(GameObject&) override { calls().log.push_back("merge.drop"); }
    // Besides logging, it removes its own object, as the view tests count the remaining instances
    // to see whether the merge view was closed.
    void Destroy() override {
        calls().log.push_back("merge.destroy");
        scene().Destroy(&gameObject());
    }
};

class FakeDungeon : public Component, public IMazeDungeonManager {
    MAZ_COMPONENT(FakeDungeon, Component)
public:
    void OpenDungeon() override { calls().log.push_back("dungeon.open"); }
    void CloseDungeon() override { calls().log.push_back("dungeon.close"); }
};

template <class T>
Scene::TemplateBuilder Make(const char* name) {
    // The builder keeps just the pointer to the name, so the text must live as long as the
    // registered template. String literals, as used below, do.
    return [name](Scene& s, GameObject* parent) {
        GameObject* g = s.CreateObject(name, parent);
        g->AddComponent<T>();
        return g;
    };
}

// Extends the maze fixture with the fakes. The templates are registered in the constructor, before
// a test builds the host, so the host gets these components when it creates the named objects.
struct Hub : MazeFixture {
    Hub() {
        calls().log.clear();
        Scene::RegisterTemplate("SkillManager", Make<FakeSkills>("SkillManager"));
        Scene::RegisterTemplate("SkillDisplay", Make<FakeSkillDisplay>("SkillDisplay"));
        Scene::RegisterTemplate("MergeManager", Make<FakeMerge>("MergeManager"));
    }
    // Looks the hub up by its tag on each call and uses the result at once, so the host must have
    // been built first, by PlayCorridor or BuildHost.
    EventListener* hub() { return scene.FindWithTag("EventListener")->GetComponent<EventListener>(); }
    std::vector<std::string>& log() { return calls().log; }
    // Starts a small maze with one coin, one key and an exit, enough to raise each kind of pickup
    // or exit event.
    void PlayCorridor() {
        Play({"#######", "#P.ck.#", "#....E#", "#######"}, {{'P', {"Player", {}}},
                                                            {'c', {"Coin", {{"currencyType", "GOLD"}}}},
                                                            {'k', {"Key", {{"keyColor", "GOLD"}}}},
                                                            {'E', {"Exit", {}}}});
    }
};

TEST_F(Hub, CoinReachesBankHeaderAndMissionsEachSkippedWhenMissing) {
    GameObject* header = scene.CreateObject("Header");
    // The tag has to be set before the match starts: the header receives its reset and redraw
    // during the start, before the test registers it with the hub.
    header->SetTag("MatchHeaderPanel");
    auto* fakeHeader = header->AddComponent<FakeHeader>();
    PlayCorridor();
    EXPECT_EQ(log(), (std::vector<std::string>{"skills.init", "header.reset", "header.redraw"}));
    hub()->RegisterMatchHeaderPanel(fakeHeader);
    log().clear();
    auto* coin = scene.FindObjectOfType<CollectableComponent>();
    const int gold = bank()->Get(CurrencyType::GOLD);

    // Raising the event by hand leaves the coin in the maze, so the same coin can be reported
    // again below.
    CollectableComponent::OnCollect().Raise(*coin); // no missions registered
    EXPECT_EQ(log(), (std::vector<std::string>{"header.coin"}));
    GameObject* missions = scene.CreateObject("DailyMissionManager");
    hub()->RegisterDailyMissionManager(missions->AddComponent<FakeMissions>());
    hub()->RegisterMatchHeaderPanel(nullptr);
    CollectableComponent::OnCollect().Raise(*coin); // no header registered
    EXPECT_EQ(log(), (std::vector<std::string>{"header.coin", "missions.coin"}));
    // Both raises reached the bank, one gold each, although once the missions and once the header
    // were absent.
    EXPECT_EQ(bank()->Get(CurrencyType::GOLD), gold + 2);
}

TEST_F(Hub, AfterTheMazeListenerIsResetOnlyTheLongLivedEventsGetThrough) {
    PlayCorridor();
    GameObject* missions = scene.CreateObject("DailyMissionManager");
    hub()->RegisterDailyMissionManager(missions->AddComponent<FakeMissions>());
    hub()->ResetMAZManagerListener();
    log().clear();
    const int gold = bank()->Get(CurrencyType::GOLD);
    // The three maze events are raised with their listeners gone, so the gold, the keys and the
    // list of goals must all stay as they were.
    CollectableComponent::OnCollect().Raise(*scene.FindObjectOfType<CollectableComponent>());
    KeyComponent::OnCollect().Raise(KeyType::GOLD);
    ExitComponent::OnExitTrigger().Raise();
    EXPECT_EQ(bank()->Get(CurrencyType::GOLD), gold);
    EXPECT_TRUE(player()->keys.empty());
    EXPECT_TRUE(match->goals.empty());
    HubNotifications::EnemyDeath().Raise();
    HubNotifications::SkillUpgradeEvent().Raise();
    HubNotifications::SkillUpgrade().Raise(3); // no skill display open: nobody listens
    // Of the three raises one gets through. The enemy death needs a fight manager's registration
    // and the upgrade with a number needs a skill display.
    EXPECT_EQ(log(), (std::vector<std::string>{"missions.skill"}));
    GameObject* display = scene.CreateObject("SkillDisplay");
    hub()->RegisterSkillDisplay(display->AddComponent<FakeSkillDisplay>());
    // With a display registered, the same raise now reaches the skill manager, and the 3 arrives
    // unchanged as the skill type.
    HubNotifications::SkillUpgrade().Raise(3);
    EXPECT_EQ(log().back(), "skills.upgrade3");
    // Enemy deaths reach the missions only once a fight manager registered the enemy events.
    hub()->RegisterFightManager(nullptr);
    // Registering was enough to connect the event, even though the manager passed in was null.
    HubNotifications::EnemyDeath().Raise();
    EXPECT_EQ(log().back(), "missions.enemy");
    // Both exit notifications end in the same win once the maze events are back.
    hub()->RegisterMAZManager(manager());
    HubNotifications::SpeedRunExit().Raise();
    // The list was empty after the earlier exit event was ignored, so this single entry comes from
    // the speed run exit.
    EXPECT_EQ(match->goals.size(), 1u);
}

TEST_F(Hub, HeroSpeedAndCollectRadiusFollowTheSkills) {
    // Building the host creates the skill manager from its template. Its values must be set before
    // the level loads, because the hero's collect radius is checked right after loading.
    BuildHost();
    auto* skills = scene.FindObjectOfType<FakeSkills>();
    ASSERT_NE(skills, nullptr);
    skills->speed = 0.5f;
    skills->radius = 1.0f;
    // Makes the next load use this map instead of a shipped level, giving the hero a known base
    // speed of 4.
    MAZManager::SetNextLevelOverride(
        WriteMap({"######", "#P.cE#", "######"}, {{'P', {"Player", {{"speed", "4"}}}},
                                                  {'c', {"Coin", {{"currencyType", "GOLD"}}}},
                                                  {'E', {"Exit", {}}}}));
    host->LoadLevel(0);
    Frames(1);
    EXPECT_FLOAT_EQ(player()->coinCollector->GetComponent<CircleCollider2D>()->radius(), 3.5f);
    // The velocity is read without running a frame, so Move must set it at once: 4 * (1 + 0.5) =
    // 6.
    player()->Move({1, 0});
    EXPECT_FLOAT_EQ(hero()->GetComponent<Rigidbody2D>()->velocity().x, 6);
    EXPECT_TRUE(player()->playerAnimator->GetBool("isWalkingRight"));
}

TEST_F(Hub, ViewSwitchesOpenEachViewOnceAndCloseTheOthers) {
    GameObject* dungeonObj = scene.CreateObject("DungeonManager");
    dungeonObj->AddComponent<FakeDungeon>();
    GameObject* header = scene.CreateObject("Header");
    header->SetTag("MatchHeaderPanel");
    header->AddComponent<FakeHeader>();
    BuildHost();
    // Drops the lines logged while the host was built, so the counts below belong to the two merge
    // calls.
    log().clear();
    host->StartMerge();
    host->StartMerge();
    Frames(1);
    EXPECT_EQ(scene.FindObjectsOfType<FakeMerge>().size(), 1u);
    EXPECT_EQ(host->_menuStatus, MenuStatus::MERGE);
    // The second call finds the merge view open and does not create another, but it still resets
    // the header, hence one init and two resets.
    EXPECT_EQ(std::count(log().begin(), log().end(), "merge.init"), 1);
    EXPECT_EQ(std::count(log().begin(), log().end(), "header.reset"), 2);

    host->OpenSkillMenu();
    Frames(1);
    // Opening the skill menu has to take the merge view away as well as register its own display
    // with the hub.
    EXPECT_EQ(scene.FindObjectsOfType<FakeMerge>().size(), 0u);
    EXPECT_FALSE(header->activeSelf()); // the skill menu hides the header
    EXPECT_NE(hub()->_skillDisplay.Get(), nullptr);
    log().clear();
    host->OpenDungeon();
    Frames(1);
    EXPECT_TRUE(header->activeSelf());
    EXPECT_EQ(hub()->_skillDisplay.Get(), nullptr);
    EXPECT_EQ(scene.FindObjectsOfType<FakeSkillDisplay>().size(), 0u);
    // The order matters: the header is refreshed first, then the skill view is closed, and the
    // dungeon opens last.
    EXPECT_EQ(log(),
              (std::vector<std::string>{"header.reset", "header.redraw", "skills.close", "dungeon.open"}));
    EXPECT_EQ(host->_menuStatus, MenuStatus::DUNGEON);
    // Leaving for the world map closes the dungeon, so its close call is the latest line.
    host->OpenWorldMap();
    EXPECT_EQ(log().back(), "dungeon.close");
    EXPECT_EQ(host->_menuStatus, MenuStatus::WORLDMAP);
}

} // namespace

namespace {

TEST_F(Hub, EndingTheMatchShowsAndRefreshesTheHeader) {
    GameObject* header = scene.CreateObject("Header");
    header->SetTag("MatchHeaderPanel");
    header->AddComponent<FakeHeader>();
    PlayCorridor();
    manager()->DestroyGame();
    // One frame runs before the lookups, so they see the scene after the game's objects have been
    // removed.
    Frames(1);
    EXPECT_EQ(manager(), nullptr);
    EXPECT_EQ(scene.FindWithTag("Player"), nullptr);
    EXPECT_EQ(scene.FindObjectsOfType<FixedJoystick>().size(), 0u);
    EXPECT_EQ(scene.FindWithTag("PlayerBlockDropButton"), nullptr);
    // Hiding the header and clearing the list means that the visible header and the two lines
    // below can come only from EndMatch, which here runs after the maze is already gone.
    header->SetActive(false);
    log().clear();
    host->EndMatch();
    EXPECT_TRUE(header->activeSelf());
    EXPECT_EQ(log(), (std::vector<std::string>{"header.reset", "header.redraw"}));
}

} // namespace
