#include "ScreenTestSupport.hpp"

#include "framework/messaging/MatchMessages.hpp"
#include "framework/screens/MatchScreenParameters.hpp"
#include "game/screens/MatchCameraComponent.hpp"
#include "game/screens/MatchSceneComponent.hpp"
#include "game/screens/MatchScreen.hpp"
#include "maze/MAZGameComponent.hpp"
#include "maze/MAZManager.hpp"

namespace maz {
namespace {

using namespace test;

// The maze host with nothing of its own but a maze manager that loads no map: the test reads
// which level index it was asked for.
GameObject* MakeMazeHost(Scene& scene) {
    // The static makes the registration happen once per process, although the fixture calls this
    // function for each test.
    static const bool registered = [] {
        Scene::RegisterTemplate("ScreensTest.MAZManager", [](Scene& s, GameObject* parent) {
            GameObject* g = s.CreateObject("MAZManager", parent);
            g->AddComponent<MAZManager>();
            return g;
        });
        return true;
    }();
    (void)registered;
    // The override is static and would outlive a test, so it is cleared before the host is built.
    MAZManager::SetNextLevelOverride("");
    // The host's template names are filled in between BeginBuild and EndBuild, so they are in
    // place when the build is closed.
    scene.BeginBuild();
    GameObject* host = scene.CreateObject("MAZGameComponent");
    host->SetTag("MAZGameManager");
    auto* game = host->AddComponent<MAZGameComponent>();
    game->MAZManagerTemplate = "ScreensTest.MAZManager";
    // With the other names empty, the maze manager is the one part that has a template to be made
    // from.
    game->mergeManagerTemplate = game->skillManagerTemplate = game->eventListenerTemplate =
        game->bankTemplate = game->bankDisplayTemplate = game->skillDisplayTemplate = "";
    scene.EndBuild();
    return host;
}

class MatchScreenTest : public ScreenTest {
protected:
    // Level 3 is the only level defined. Its goals ask for 1 of goal 1 and 40 of goal 2, and its
    // reward is 50 of reward 1. The other tests count on level 9 being absent.
    MatchScreenTest() {
        WorldMapLevelDefinition three;
        three.level = 3;
        three.maxTurns = 7;
        three.maxVideos = 2;
        three.goals = {{1, 1}, {2, 40}};
        three.rewards = {{1, 50}};
        definitions.worldMapDefinition.sectors.resize(1);
        definitions.worldMapDefinition.sectors[0].levels = {three};
    }

    UIManager* ui = MakeUIManager();
    GameObject* host = MakeMazeHost(scene);
    MatchScreen screen{buses.commandBus,      buses.eventDispatcher,    ui,
                       services.matchService, services.worldMapService, MatchSceneDefinition{}};
};

TEST_F(MatchScreenTest, ShowingLevelThreeStartsItsMatchAndTheHostLoadsIndexTwoOnTheNextFrame) {
    // The parameters are a local passed by pointer, so they are kept alive in the test for the
    // whole call.
    const MatchScreenParameters three(3);
    screen.Show(&three);

    const MatchService& match = services.matchService;
    ASSERT_TRUE(match.IsMatchRunning());
    EXPECT_EQ(match.Level(), 3);
    EXPECT_EQ(match.MaxTurns(), 7);
    EXPECT_EQ(match.NumAvailableTurns(), 7);
    EXPECT_EQ(match.MaxVideos(), 2);
    ASSERT_EQ(match.GetGoals()->size(), 2u);
    // Goals start at zero collected, with the required number taken from the definition.
    EXPECT_EQ(match.FindGoal(1)->numCollected, 0);
    EXPECT_EQ(match.FindGoal(1)->numRequired, 1);
    EXPECT_EQ(match.FindGoal(2)->numCollected, 0);
    EXPECT_EQ(match.FindGoal(2)->numRequired, 40);
    ASSERT_EQ(match.GetRewards().size(), 1u);
    EXPECT_EQ(match.GetRewards()[0].rewardId, 1);
    EXPECT_EQ(match.GetRewards()[0].amount, 50);

    // The camera is the template's, marked for the scene, and current.
    ASSERT_TRUE(screen.camera);
    EXPECT_TRUE(screen.camera->isCurrent());
    EXPECT_EQ(screen.matchCamera->GetComponent<MatchCameraComponent>()->matchSceneComponent.Get(),
              screen.matchScene->GetComponent<MatchSceneComponent>());

    auto* game = host->GetComponent<MAZGameComponent>();
    // Show only prepares the level; the manager must appear with the next frame.
    EXPECT_FALSE(game->_MAZManager); // not inside the screen command
    Frames(1);
    ASSERT_TRUE(game->_MAZManager);
    // Levels count from 1 and the maze index from 0, so level 3 becomes 2.
    EXPECT_EQ(game->_MAZManager->_currentLevelID, 2);
}

TEST_F(MatchScreenTest, WithoutALevelDefinitionTheSceneStandsButNoMatchStarts) {
    const MatchScreenParameters nine(9);
    screen.Show(&nine);
    // The scene does not depend on a definition and is built all the same, while the match is not
    // started.
    EXPECT_TRUE(screen.matchScene);
    EXPECT_FALSE(services.matchService.IsMatchRunning());
    Frames(1);
    // With no match running the host is given -1, not the 8 that level 9 would work out to.
    EXPECT_EQ(host->GetComponent<MAZGameComponent>()->_MAZManager->_currentLevelID, -1);
}

TEST_F(MatchScreenTest, TheOutcomeOpensItsPopupUntilTheSceneIsGone) {
    CommandSpy<ShowMatchOverPopupCommand> over{buses.commandDispatcher};
    CommandSpy<ShowMatchRewardPopupCommand> reward{buses.commandDispatcher};
    const MatchScreenParameters three(3);
    screen.Show(&three);
    Frames(1);

    // Both outcomes are sent in one go to show that each opens its own popup, and just once.
    buses.eventBus.Dispatch(MatchOverEvent(3));
    buses.eventBus.Dispatch(MatchFinishedEvent(3));
    EXPECT_EQ(over.received.size(), 1u);
    EXPECT_EQ(reward.received.size(), 1u);

    screen.Hide();
    // The scene is removed with the frame after Hide, and from then on `matchScene` reads as
    // empty.
    Frames(1);
    EXPECT_FALSE(screen.matchScene);
    // The counts stay at 1: the listeners must have gone with the scene, or an old match could
    // open a popup over another screen.
    buses.eventBus.Dispatch(MatchOverEvent(3));
    buses.eventBus.Dispatch(MatchFinishedEvent(3));
    EXPECT_EQ(over.received.size(), 1u);
    EXPECT_EQ(reward.received.size(), 1u);
}

} // namespace
} // namespace maz
