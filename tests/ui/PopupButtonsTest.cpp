// What the popups' buttons do: pulsed actions wait for the pulse, final buttons act once, and
// the refusals leave the popup open and live.
#include "UiGameFixture.hpp"

#include "engine/ui/UIAnimationHelper.hpp"
#include "framework/currency/CurrencyMessages.hpp"
#include "ui/LegalPopupComponent.hpp"
#include "ui/LevelUpPopupComponent.hpp"
#include "ui/MatchCancelPopup.hpp"
#include "ui/MatchOverPopupComponent.hpp"
#include "ui/MatchRewardPopupComponent.hpp"
#include "ui/PlayLevelPopupComponent.hpp"

namespace maz::test {
namespace {

// Drives real popups through the fixture's command and event buses and checks what a click changes
// in the match, the currencies and the lists of sent screens, rewards and videos. A pulsed button
// acts about half a second after its click, so those tests call Run with more than 0.5 s before
// checking the result. Other buttons act on the click itself and are checked with no Run between.
class PopupButtonsTest : public UiGameFixture {
protected:
    // Gives back the popup's root object, or null if the command opened nothing under that id. The
    // frame between sending and looking up matters: popups attach their click listeners in their
    // first frame, so a click sent before it would reach no handler.
    GameObject* OpenRoot(const AbstractCommand& cmd, PopupId id) {
        Send(cmd);
        Frame();
        PopupComponent* p = ui->GetPopup(id);
        return p ? &p->gameObject() : nullptr;
    }
};

// The pulse peaks at scale 1.1 after 0.3 s and is back at 1.0 by 0.5 s, where the completion
// callback fires. The further second at the end shows that the callback is not repeated.
TEST_F(PopupButtonsTest, AnimateButtonGrowsThenShrinksAndCompletesOnce) {
    GameObject* button = scene.CreateObject("Button");
    int done = 0;
    UIAnimationHelper::OnComplete(UIAnimationHelper::AnimateButton(button), [&] { ++done; });
    Run(0.3f);
    EXPECT_NEAR(button->transform().localScale().x, 1.1f, 1e-3f);
    EXPECT_EQ(done, 0);
    Run(0.2f);
    EXPECT_NEAR(button->transform().localScale().x, 1.0f, 1e-3f);
    EXPECT_EQ(done, 1);
    Run(1);
    EXPECT_EQ(done, 1);
}

TEST_F(PopupButtonsTest, APulsedButtonActsWhenItsPulseEnds) {
    StartMatch(2);
    GameObject* root = OpenRoot(ShowMatchCancelPopupCommand(), PopupId::MatchCancel);
    Click(root, "Background.ButtonCancel");
    // 0.45 s is just short of the pulse's end and the next 0.1 s passes it. The match must still
    // run at the first check and be cancelled at the second, which pins the action to the end of
    // the pulse, not to the click.
    Run(0.45f);
    EXPECT_TRUE(services.matchService.IsMatchRunning());
    EXPECT_TRUE(sent.screens.empty());
    Run(0.1f);
    EXPECT_FALSE(services.matchService.IsMatchRunning());
    EXPECT_EQ(sent.screens, std::vector<std::string>{"map"});
    EXPECT_FALSE(ui->IsPopupOpen(PopupId::MatchCancel));
}

TEST_F(PopupButtonsTest, TheDeathPopupTriesAgainInTheSameMatchOrGivesItUp) {
    int retries = 0;
    // The handler reaches the counter through a pointer because a local struct cannot use the
    // test's local variables. It is declared before the subscription, so it is destroyed after it
    // and the bus has no dangling handler in between.
    struct Retry {
        int* n;
        void On(const RetryLevelCommand&) { ++*n; }
    } retry{&retries};
    Subscription sub = buses.commandDispatcher.Subscribe<RetryLevelCommand>(&retry, &Retry::On);
    StartMatch(9);
    GameObject* root = OpenRoot(ShowMatchDeathPopupCommand(), PopupId::MatchDeath);
    EXPECT_EQ(root->FindDotted<Text>("Background.Title")->text(), "Level 9");
    Click(root, "Background.ButtonRetry");
    Run(0.6f);
    EXPECT_EQ(retries, 1);
    EXPECT_TRUE(services.matchService.IsMatchRunning()); // the same match goes on
    EXPECT_FALSE(ui->IsPopupOpen(PopupId::MatchDeath));
    EXPECT_TRUE(sent.screens.empty());

    // Retrying left match 9 running, so the popup can be opened again for it. The screen list is
    // still empty here, which is why giving up must produce exactly one "map".
    root = OpenRoot(ShowMatchDeathPopupCommand(), PopupId::MatchDeath);
    Click(root, "Background.ButtonCancel");
    Run(0.6f);
    EXPECT_FALSE(services.matchService.IsMatchRunning());
    EXPECT_EQ(sent.screens, std::vector<std::string>{"map"});
    EXPECT_EQ(retries, 1);
}

TEST_F(PopupButtonsTest, CancelDoesNothingWithoutARunningMatch) {
    GameObject* root = OpenRoot(ShowMatchCancelPopupCommand(), PopupId::MatchCancel);
    ASSERT_NE(root, nullptr);
    Click(root, "Background.ButtonCancel");
    // A full second outlasts the pulse, so an action that was merely delayed would show up in the
    // checks below.
    Run(1);
    EXPECT_TRUE(sent.screens.empty());
    EXPECT_TRUE(ui->IsPopupOpen(PopupId::MatchCancel));
}

TEST_F(PopupButtonsTest, FinalButtonsActOnceAlsoDuringTheSlideOut) {
    StartMatch(2);
    services.matchService.IncrementGoal(1, 1);
    // Read before the popup opens, so the expected amounts are relative to whatever the player
    // already holds.
    const int coins = Coins();
    GameObject* root = OpenRoot(ShowMatchRewardPopupCommand(), PopupId::MatchReward);
    Click(root, "Background.PanelReward.ButtonCollect");
    Click(root, "Background.PanelReward.ButtonCollect"); // during its pulse
    // Long enough for both clicks' pulses to end. If the second click counted as well, the balance
    // would be up by 100 instead of 50.
    Run(0.6f);
    EXPECT_EQ(Coins(), coins + 50);
    // The double panel is still reachable by a video while the popup slides out: it must not pay.
    root->FindDotted("Background.PanelRewardDouble")->SetActive(true);
    Click(root, "Background.PanelRewardDouble.ButtonCollectDouble");
    Run(0.6f);
    EXPECT_EQ(Coins(), coins + 50);
    EXPECT_EQ(sent.screens, std::vector<std::string>{"map"});

    // The level-up popup does not close itself: its button credits once.
    CurrencyDefinition twelve;
    // The popup for level 3 is expected to credit 12 units of currency 12, so id and amount happen
    // to be the same number. A second credit would make 24.
    twelve.currencyId = 12;
    definitions.currencyDefinitionCollection.currencies.push_back(twelve);
    GameObject* levelUp = OpenRoot(ShowLevelUpPopupCommand(3), PopupId::LevelUp);
    Click(levelUp, "Background.Panel.ButtonCollect");
    Click(levelUp, "Background.Panel.ButtonCollect");
    EXPECT_EQ(services.currencyService.GetAmount(12), 12);
    EXPECT_EQ(sent.rewards, 1);
}

TEST_F(PopupButtonsTest, BuyTurnsWithoutHundredCoinsDoesNothingAndTheButtonsStayLive) {
    StartMatch(2);
    services.matchService.UseTurns(10);
    // Debiting everything but 30 leaves the player below the price of 100, whatever the starting
    // balance was.
    services.currencyService.DebitCurrency(1, Coins() - 30);
    GameObject* root = OpenRoot(ShowMatchOverPopupCommand(), PopupId::MatchOver);
    Click(root, "Background.PanelMatchOver.BuyCards");
    EXPECT_EQ(Coins(), 30);
    EXPECT_EQ(services.matchService.NumAvailableTurns(), 0);
    EXPECT_TRUE(ui->IsPopupOpen(PopupId::MatchOver));

    // 30 + 70 is exactly 100, the smallest balance that must be accepted. The purchase leaves 0
    // coins and 5 turns. Clicking the same button on the same popup shows that the refusal did not
    // use it up.
    services.currencyService.CreditCurrency(1, 70);
    Click(root, "Background.PanelMatchOver.BuyCards");
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(services.matchService.NumAvailableTurns(), 5);
    EXPECT_FALSE(ui->IsPopupOpen(PopupId::MatchOver));
}

TEST_F(PopupButtonsTest, PlayLevelRefusesWhileAMatchRunsAndTheVideoBooksItsLivesOnArrival) {
    StartMatch(3);
    GameObject* root = OpenRoot(ShowPlayLevelPopupCommand(1), PopupId::PlayLevel);
    Click(root, "Background.PanelPlay.ButtonPlay");
    EXPECT_TRUE(ui->IsPopupOpen(PopupId::PlayLevel));
    EXPECT_TRUE(root->FindDotted("Background.PanelPlay.ButtonPlay")->activeSelf());
    // The refused popup is closed and the match cancelled, so the second half starts with a fresh
    // popup and no match running.
    Send(HidePopupCommand(PopupId::PlayLevel));
    services.matchService.CancelMatch();

    // Currency 2 holds the lives. They must be gone before the popup opens, because it then shows
    // the video panel instead of the play panel.
    services.currencyService.DebitCurrency(2, Lives());
    root = OpenRoot(ShowPlayLevelPopupCommand(1), PopupId::PlayLevel);
    EXPECT_FALSE(root->FindDotted("Background.PanelPlay")->activeSelf());
    EXPECT_TRUE(root->FindDotted("Background.PanelShowVideo")->activeSelf());
    Click(root, "Background.PanelShowVideo.ButtonShowVideo");
    EXPECT_EQ(videos, std::vector<std::string>{"worldmap.health"});
    EXPECT_FALSE(root->FindDotted("Background.PanelShowVideo")->activeSelf());
    buses.eventBus.Dispatch(RewardedVideoRewardedEvent({"p", "r", 1}));
    EXPECT_TRUE(root->FindDotted("Background.PanelCollectVideo")->activeSelf());
    EXPECT_EQ(Lives(), 5); // booked as the reward arrives
    buses.eventBus.Dispatch(RewardedVideoRewardedEvent({"p", "r", 1}));
    EXPECT_EQ(Lives(), 5); // a second reward for the same popup books nothing

    StartMatch(3); // a match started elsewhere meanwhile: the video path must not start another
    Click(root, "Background.PanelCollectVideo.ButtonCollectVideo");
    EXPECT_EQ(Lives(), 5);
    // With the other match out of the way the same button works: starting level 1 costs one of the
    // five lives, and "match 1" is the first screen sent in this test.
    services.matchService.CancelMatch();
    Click(root, "Background.PanelCollectVideo.ButtonCollectVideo");
    EXPECT_EQ(Lives(), 4);
    EXPECT_EQ(sent.screens, std::vector<std::string>{"match 1"});
}

TEST_F(PopupButtonsTest, TheLoginBonusPaysOnceAndFliesItsOwnCurrencyFromTheScreenCentre) {
    services.loginBonusService.Login();
    Clock::SetUtc(1700000000 + 7200);
    services.loginBonusService.Login();
    // Taken after the second login, so the check below measures just what the popup pays.
    const int coins = Coins();
    GameObject* root = OpenRoot(ShowLoginBonusPopupCommand(), PopupId::LoginBonus);
    Click(root, "Background.PanelShowVideo.ButtonShowVideo");
    Run(0.55f);
    EXPECT_EQ(videos, std::vector<std::string>{"loginbonus.double"});
    buses.eventBus.Dispatch(RewardedVideoRewardedEvent({"p", "r", 1}));
    EXPECT_FALSE(root->FindDotted("Background.PanelShowVideo")->activeSelf());
    Click(root, "Background.PanelCollectVideo.ButtonCollectVideo");
    Click(root, "Background.PanelCollectVideo.ButtonCollectVideo");
    // The two clicks above fall into one pulse. The doubled bonus of 2 x 50 must be paid once,
    // giving 100 more coins and a single icon effect. That effect starts at (540, 960), half of
    // the 1080x1920 screen.
    Run(0.55f);
    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_FALSE(ui->IsPopupOpen(PopupId::LoginBonus));
    ASSERT_EQ(sent.effects.size(), 1u);
    EXPECT_EQ(sent.effects[0], (Vec3{540, 960, -1}));
    EXPECT_EQ(sent.effectCurrencies[0], CurrencyId::Coins); // the bonus is coins: coin icons fly
}

TEST_F(PopupButtonsTest, ConsentOnTheFirstLaunchGoesStraightIntoLevelOne) {
    GameObject* root = OpenRoot(ShowLegalPopupCommand(), PopupId::Legal);
    Click(root, "Background.SubmitButton"); // unchecked: nothing
    // Waits past a pulse, so that a submit accepted without the check mark would have sent its
    // screens by now.
    Run(0.6f);
    EXPECT_TRUE(sent.screens.empty());
    Click(root, "Background.CheckButton");
    Click(root, "Background.SubmitButton");
    Run(0.6f);
    EXPECT_TRUE(services.legalService.HasConsent());
    // The order counts: the map is requested first, then the match on top of it.
    EXPECT_EQ(sent.screens, (std::vector<std::string>{"map", "match 1"}));
    EXPECT_EQ(Lives(), 4);
    EXPECT_EQ(prefs.GetInt(LegalPopupComponent::FirstLaunchKey), 1);
}

} // namespace
} // namespace maz::test
