// The companion popup's feeding loop and the intro's pages.
#include "UiGameFixture.hpp"

#include "engine/ui/Image.hpp"
#include "engine/ui/ProgressBar.hpp"
#include "ui/IntroManager.hpp"
#include "ui/IntroShowComponent.hpp"
#include "ui/SubmitButton.hpp"

namespace maz::test {
namespace {

class CompanionAndIntroTest : public UiGameFixture {};

TEST_F(CompanionAndIntroTest, FeedingPaysTheFruitRaisesTheMoodAndDisablesTheButton) {
    // All three fruits are stocked alike, so the test can tell which one companion 1 eats: item 2,
    // the apples.
    for (int item : {1, 2, 3})
        services.inventoryService.AddItem(item, 20);
    Send(ShowTamagotchiPopupCommand(1));
    Frame();
    GameObject* root = &ui->GetPopup(PopupId::Tamagotchi)->gameObject();
    auto* feed = root->FindDotted<SubmitButton>("Background.ButtonFeed");
    auto* bar = root->FindDotted<ProgressBar>("Background.ProgressBar");
    EXPECT_TRUE(feed->isButtonEnabled());
    EXPECT_EQ(root->FindDotted<Text>("Background.Resources.AmountApple")->text(), "20");
    EXPECT_FLOAT_EQ(bar->progress, 0); // a new companion: mood 0

    // Feeding after its pulse; the count then steps down to 0, one step per 0.1 s.
    Text* apples = root->FindDotted<Text>("Background.Resources.AmountApple");
    // Starts with the text before feeding and then grows only when the text changes, so the list
    // holds each shown count once however many frames it stayed.
    std::vector<std::string> counts{apples->text()};
    Click(root, "Background.ButtonFeed");
    for (int i = 0; i < 150; ++i) {
        Frame();
        if (counts.back() != apples->text()) counts.push_back(apples->text());
    }
    // The stock is used up, so the next feeding can't be paid and the button goes off.
    EXPECT_EQ(services.inventoryService.GetAmount(2), 0);
    EXPECT_FALSE(feed->isButtonEnabled());
    EXPECT_NEAR(bar->progress, 0.1f, 1e-5f); // the feed effect of companion 1
    // The step depends on what is left to count: with 20 to go it takes 10, and from 10 on it goes
    // by ones.
    EXPECT_EQ(counts,
              (std::vector<std::string>{"20", "10", "9", "8", "7", "6", "5", "4", "3", "2", "1", "0"}));
}

// The canvas has to exist, with its tag, before the frame in which the show component creates the
// intro, because the intro is placed under it.
TEST_F(CompanionAndIntroTest, TheIntroShowsItsPagesInTurnAndEndsAfterTheLast) {
    GameObject* canvas = scene.CreateObject("MAZCanvas");
    canvas->SetTag("MAZCanvas");
    scene.CreateObject("IntroStart")->AddComponent<IntroShowComponent>();
    Frame();
    auto* intro = scene.FindObjectOfType<IntroManager>();
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->gameObject().parent(), canvas);
    // A Ref turns false once its object is destroyed, where the raw intro pointer would be left
    // dangling. After the last click only root may be used.
    Ref<GameObject> root(&intro->gameObject());
    auto shown = [&] {
        std::vector<bool> v;
        for (auto& page : intro->pages)
            v.push_back(page->activeSelf());
        return v;
    };
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    // Each page has its own button, and a click swaps pages at once, without a frame between.
    intro->Button->OnPointerClick(0);
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
    intro->Button1->OnPointerClick(0);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
    intro->Button2->OnPointerClick(0);
    // The last click ends the intro; this frame lets the destruction take effect.
    Frame();
    EXPECT_FALSE(root);
}

} // namespace
} // namespace maz::test
