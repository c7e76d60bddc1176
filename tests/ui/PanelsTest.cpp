// The health counter, the maze header's coin count and cancel button, and the footer.
#include "UiGameFixture.hpp"

#include "engine/ui/Text.hpp"
#include "ui/CoinsPanelComponent.hpp"
#include "ui/HealthPanelComponent.hpp"
#include "ui/MatchFooterPanel.hpp"
#include "ui/MatchHeaderPanelComponent.hpp"
#include "ui/MatchHeaderPanelComponent_MAZ.hpp"
#include "ui/MatchHeaderVideoStarComponent.hpp"
#include "ui/MenuNavigationHost.hpp"
#include "ui/UIEffectManager.hpp"

namespace maz::test {
namespace {

class PanelsTest : public UiGameFixture {};

TEST_F(PanelsTest, TheHealthCounterStepsTowardTheBalanceOneStepPerTwentiethOfASecond) {
    // Brings the balance to exactly 3, whatever the player starts with.
    services.currencyService.DebitCurrency(2, Lives() - 3);
    ui->ShowPanel(PanelId::Health);
    Frame();
    auto* panel = ui->GetPanel<HealthPanelComponent>(PanelId::Health);
    Text* text = panel->gameObject().FindDotted<Text>("Background.Text");
    // The forced first step from 0 toward 3.
    EXPECT_EQ(text->text(), "1");
    // Two more steps of 0.05 s are needed, so half a second is ample.
    Run(0.5f);
    EXPECT_EQ(text->text(), "3");

    services.currencyService.CreditCurrency(2, 247);
    std::vector<std::string> shown;
    // The limit of 200 frames ends the loop if the counter gets stuck; the comparison below then
    // shows how far it came.
    for (int i = 0; i < 200 && shown.size() < 14; ++i) {
        Frame();
        if (shown.empty() || shown.back() != text->text()) shown.push_back(text->text());
    }
    // From 3 to 250 there are 247 to go. Steps of 100 run while more than 100 remain (103, 203),
    // steps of 10 while more than 10 remain (213 to 243), then ones for the last 7.
    const std::vector<std::string> expected = {"3",   "103", "203", "213", "223", "233", "243",
                                               "244", "245", "246", "247", "248", "249", "250"};
    EXPECT_EQ(shown, expected);
}

TEST_F(PanelsTest, TheCoinsCounterShowsTheBalanceAndWaitsForFlyingCoinsToLand) {
    scene.Instantiate("UIEffectManager");
    ui->ShowPanel(PanelId::Coins);
    auto* panel = ui->GetPanel<CoinsPanelComponent>(PanelId::Coins);
    ASSERT_NE(panel, nullptr);
    // Gives the counter time to climb from its start to the balance, so that later changes come
    // from the credit alone.
    Run(3.0f);
    Text* text = panel->gameObject().FindDotted<Text>("Background.Text");
    EXPECT_EQ(text->text(), std::to_string(Coins()));

    const int before = Coins();
    // The balance rises at once, but the effect sent in the same frame has to hold the counter
    // back until the coins arrive.
    services.currencyService.CreditCurrency(1, 150);
    Send(SpawnCurrencyEffectCommand(CurrencyId::Coins, {540, 960, -1}, 5));
    Run(UIEffectManager::CurrencyFlightSeconds - 0.2f);
    EXPECT_EQ(text->text(), std::to_string(before)); // the coins are still on their way
    // Covers the last 0.2 s of the flight and the counting after it.
    Run(1.5f);
    EXPECT_EQ(text->text(), std::to_string(before + 150));
}

// The header takes its total from the objects tagged Coin when ResetCoinCounter runs, and
// UpdatePanel(true) adds one collected coin. A total of 0 is treated as no level, which hides the
// cancel button.
TEST_F(PanelsTest, TheMazeHeaderCountsTheLevelsCoinsAndHidesCancelWithoutALevel) {
    auto* header = ui->GetPanel<MatchHeaderPanelComponent_MAZ>(PanelId::MatchHeader);
    GameObject* cancel = header->gameObject().FindChild("ButtonCancel");
    EXPECT_FALSE(cancel->activeSelf()); // no level loaded
    EXPECT_FALSE(header->CompleteCoinBar->activeSelf());

    for (int i = 0; i < 12; ++i)
        scene.CreateObject("Coin" + std::to_string(i))->SetTag("Coin");
    header->ResetCoinCounter();
    header->UpdatePanel();
    EXPECT_TRUE(cancel->activeSelf());
    EXPECT_EQ(header->CoinsAmount->text(), "0");
    EXPECT_EQ(header->MaxCoinAmount->text(), "12");
    // Stops one short of the twelve, so the bar must read 11 / 12 and its end piece must still be
    // hidden.
    for (int i = 1; i <= 11; ++i)
        header->UpdatePanel(true);
    header->UpdatePanel(); // a won fight redraws without counting
    EXPECT_EQ(header->CoinsAmount->text(), "11");
    EXPECT_NEAR(header->CoinBar->transform().localScale().x, 11.0f / 12.0f, 1e-5f);
    EXPECT_FALSE(header->CoinBarEnd->activeSelf());
    // The twelfth coin makes the fraction exactly 1, and only then does the end piece show.
    header->UpdatePanel(true);
    EXPECT_FLOAT_EQ(header->CoinBar->transform().localScale().x, 1.0f);
    EXPECT_TRUE(header->CoinBarEnd->activeSelf());

    for (GameObject* coin : scene.FindAllWithTag("Coin"))
        scene.Destroy(coin);
    // Destroyed coins must be gone before the recount, or they could still be found by their tag.
    Frame();
    header->ResetCoinCounter();
    header->UpdatePanel();
    EXPECT_FALSE(cancel->activeSelf());

    // The cancel button opens the cancel popup after its pulse.
    header->maxCoinNumber = 1;
    // The total was set by hand to 1, which brings the cancel button back without any coin in the
    // scene.
    header->UpdatePanel();
    cancel->GetComponent<Button>()->OnPointerClick(0);
    // The click only starts the pulse, so the popup must not be there yet.
    EXPECT_FALSE(ui->IsPopupOpen(PopupId::MatchCancel));
    Run(0.55f);
    EXPECT_TRUE(ui->IsPopupOpen(PopupId::MatchCancel));
}

// Stands in for the game's menu host and notes each call in order, so one comparison checks both
// which screens were asked for and in what sequence.
struct FakeHost : Component, MenuNavigationHost {
    MAZ_COMPONENT(FakeHost, Component)
public:
    void OpenWorldMap() override { calls.push_back("map"); }
    void StartMerge() override { calls.push_back("merge"); }
    void OpenSkillMenu() override { calls.push_back("skills"); }
    void OpenDungeon() override { calls.push_back("dungeon"); }
    std::vector<std::string> calls;
};

TEST_F(PanelsTest, TheFooterTabsHighlightThemselvesAndSettingsOpensOnce) {
    GameObject* hostObj = scene.CreateObject("MAZGame");
    hostObj->SetTag("MAZGameManager");
    auto* host = hostObj->AddComponent<FakeHost>();
    GameObject* map = scene.CreateObject("WorldMap");
    // The lambda holds the local variable map by reference, so it is valid only while this test
    // runs. The footer uses it to hide and show the world map.
    UiContext::Of(scene)->worldMap = [&] { return map; };
    ui->ShowPanel(PanelId::MatchFooter);
    Frame();
    GameObject* footer = &ui->GetPanel<MatchFooterPanel>(PanelId::MatchFooter)->gameObject();
    // A tab has two images, and exactly one should be active: Image_hover for the chosen tab,
    // Image for the others. Both are checked because a tab could wrongly show both or neither.
    auto hover = [&](const char* tab) {
        return footer->FindDotted(std::string("Footer.Panel.") + tab + ".Image_hover")->activeSelf();
    };
    auto plain = [&](const char* tab) {
        return footer->FindDotted(std::string("Footer.Panel.") + tab + ".Image")->activeSelf();
    };
    EXPECT_TRUE(hover("Worldmap"));
    EXPECT_FALSE(plain("Worldmap"));
    EXPECT_FALSE(hover("Skills"));

    Click(footer, "Footer.Panel.Skills");
    EXPECT_TRUE(hover("Skills"));
    EXPECT_FALSE(plain("Skills"));
    for (const char* tab : {"Worldmap", "Merge", "Dungeon"}) {
        EXPECT_FALSE(hover(tab)) << tab;
        EXPECT_TRUE(plain(tab)) << tab;
    }
    // Choosing another tab hides the map object; choosing Worldmap again shows it.
    EXPECT_FALSE(map->activeSelf());
    Click(footer, "Footer.Panel.Merge");
    Click(footer, "Footer.Panel.Dungeon");
    Click(footer, "Footer.Panel.Worldmap");
    EXPECT_TRUE(map->activeSelf());
    // The list begins with "skills": the highlight the footer starts with didn't call
    // OpenWorldMap.
    EXPECT_EQ(host->calls, (std::vector<std::string>{"skills", "merge", "dungeon", "map"}));

    // The second click comes while the popup is already open and must not create another.
    Click(footer, "Footer.ButtonSettings");
    Click(footer, "Footer.ButtonSettings");
    EXPECT_TRUE(isOptionPopUpOpen);
    EXPECT_EQ(scene.FindObjectsOfType<PopupComponent>().size(), 1u);
    Frame();
    Click(&ui->GetPopup(PopupId::Settings)->gameObject(), "Background.ButtonClose");
    // Closing has to reset the flag, or the click that follows would open nothing.
    EXPECT_FALSE(isOptionPopUpOpen);
    Click(footer, "Footer.ButtonSettings");
    EXPECT_TRUE(ui->IsPopupOpen(PopupId::Settings));
}

TEST_F(PanelsTest, TheGoalHeaderShowsStarsPerVideoLeftAndWhatEachGoalStillNeeds) {
    // One of the three videos is used up before the panel exists, so two stars stay lit. Its extra
    // turns raise the 10 to the 15 shown. The goal starts with 15 of 40, which leaves 25.
    services.matchService.StartMatch(MatchData(2, 10, 3, {MatchGoal(1, 15, 40)}, {}));
    services.matchService.CollectVideoTurns();
    GameObject* header = scene.Instantiate("MatchHeaderGoalPanel");
    Frame();
    auto* panel = header->GetComponent<MatchHeaderPanelComponent>();
    ASSERT_EQ(panel->matchStars.size(), 3u);
    std::vector<bool> active;
    for (auto& star : panel->matchStars)
        active.push_back(star->GetComponent<MatchHeaderVideoStarComponent>()->IsStarActive());
    EXPECT_EQ(active, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(header->FindDotted<Text>("Background.TextTurns")->text(), "15");

    ASSERT_EQ(panel->matchGoals.size(), 1u);
    // The key is the goal's id, 1, not a position; there is only one entry.
    GameObject* slot = panel->matchGoals[1].Get();
    Frame(); // the slot's first frame
    Text* amount = slot->FindDotted<Text>("BackgroundAmount.Amount");
    GameObject* check = slot->FindDotted("BackgroundAmount.Image");
    EXPECT_EQ(amount->text(), "25");
    EXPECT_FALSE(check->activeSelf());
    // 15 + 25 reaches 40. The checks follow without a frame between, so the panel must react
    // within this call: the check mark replaces the amount.
    services.matchService.IncrementGoal(1, 25);
    EXPECT_FALSE(amount->gameObject().activeSelf());
    EXPECT_TRUE(check->activeSelf());
    EXPECT_TRUE(Tween::IsTweening(slot)); // five pulses
    // Just over the time the five pulses take, after which no tween may be left on the slot.
    Run(5.1f);
    EXPECT_FALSE(Tween::IsTweening(slot));
}

} // namespace
} // namespace maz::test
