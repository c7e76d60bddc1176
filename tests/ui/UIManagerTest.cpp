// The popup registry, the slide in and out, and the panels.
#include "UiGameFixture.hpp"

#include "engine/ui/RectTransform.hpp"
#include "ui/HealthPanelComponent.hpp"
#include "ui/MatchFooterPanel.hpp"
#include "ui/MatchHeaderPanelComponent_MAZ.hpp"
#include "ui/PlayLevelPopupComponent.hpp"

namespace maz::test {
namespace {

class UIManagerTest : public UiGameFixture {};

// The health panel stands in whenever panels are hidden. The check comes after both HideAllPanels
// and HidePanel, and the footer named in the second was not visible by then, so a hide that
// changes nothing must still leave the health panel up.
TEST_F(UIManagerTest, AfterStartOnlyTheMatchHeaderIsVisibleAndHidingAnyPanelShowsTheHealthPanel) {
    ASSERT_TRUE(ui->IsInitialized());
    ASSERT_NE(ui->GetPanel<HealthPanelComponent>(PanelId::Health), nullptr);
    ASSERT_NE(ui->GetPanel<MatchFooterPanel>(PanelId::MatchFooter), nullptr);
    auto* header = ui->GetPanel<MatchHeaderPanelComponent_MAZ>(PanelId::MatchHeader);
    ASSERT_NE(header, nullptr);
    // The tag lookup and the registry must lead to the same object, so code that finds the header
    // by either way acts on one panel.
    EXPECT_EQ(scene.FindWithTag("MatchHeaderPanel"), &header->gameObject());
    EXPECT_TRUE(header->IsVisible());
    EXPECT_FALSE(ui->GetPanel<PanelComponent>(PanelId::Health)->IsVisible());
    EXPECT_FALSE(ui->GetPanel<PanelComponent>(PanelId::MatchFooter)->IsVisible());
    EXPECT_EQ(ui->GetPanel<HealthPanelComponent>(PanelId::MatchHeader), nullptr); // not of that class

    EXPECT_FALSE(ui->GetPanel<PanelComponent>(PanelId::Coins)->IsVisible());
    ui->ShowPanel(PanelId::Coins);
    ui->ShowPanel(PanelId::Navigation); // no template: nothing
    EXPECT_TRUE(ui->GetPanel<PanelComponent>(PanelId::Coins)->IsVisible());
    EXPECT_EQ(ui->GetPanel<PanelComponent>(PanelId::Navigation), nullptr);

    ui->HideAllPanels();
    ui->HidePanel(PanelId::MatchFooter);
    EXPECT_TRUE(ui->GetPanel<PanelComponent>(PanelId::Health)->IsVisible());
    EXPECT_FALSE(header->IsVisible());
}

TEST_F(UIManagerTest, APopupIsNeverOpenTwiceAndAHiddenOneMayReopenWhileItSlidesOut) {
    // No frame runs between the two commands, so the second has to be refused while the first
    // popup has not yet had its first frame.
    Send(ShowSettingsPopupCommand());
    Send(ShowSettingsPopupCommand());
    Frame();
    EXPECT_EQ(scene.FindObjectsOfType<PopupComponent>().size(), 1u);

    auto* first = Open<PlayLevelPopupComponent>(ShowPlayLevelPopupCommand(1), PopupId::PlayLevel);
    ASSERT_NE(first, nullptr);
    // A Ref turns false once its object is destroyed, which lets the test watch the old popup; a
    // plain pointer would dangle after the slide.
    Ref<GameObject> old(&first->gameObject());
    Send(HidePopupCommand(PopupId::PlayLevel));
    // The popup leaves the registry at once, though its object lives until the slide out ends.
    // That gap is what lets a second one open here.
    EXPECT_FALSE(ui->IsPopupOpen(PopupId::PlayLevel));
    auto* second = Open<PlayLevelPopupComponent>(ShowPlayLevelPopupCommand(2), PopupId::PlayLevel);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(&second->gameObject(), old.Get());
    EXPECT_TRUE(old); // still sliding out
    // The late destruction of the old popup must not unregister the new one that now holds the
    // same id.
    Run(PopupComponent::SlideSeconds + 0.1f);
    EXPECT_FALSE(old);
    EXPECT_EQ(ui->GetPopup(PopupId::PlayLevel), second);

    // Hiding takes effect without a frame, so a popup may be opened again right behind it.
    Send(HideAllPopupsCommand(false));
    EXPECT_FALSE(ui->IsAnyPopupVisible());
    Send(ShowSettingsPopupCommand());
    EXPECT_TRUE(ui->IsPopupOpen(PopupId::Settings));
}

TEST_F(UIManagerTest, PopupsSlideInFrom1600AndOutBeforeTheyAreDestroyed) {
    Send(ShowMatchCancelPopupCommand());
    GameObject* root = &ui->GetPopup(PopupId::MatchCancel)->gameObject();
    auto* background = root->FindChild("Background")->GetComponent<RectTransform>();
    // Read before the first frame, because that frame moves the background to the start of the
    // slide. This is the resting place the slide must return to.
    const float laidOut = background->anchoredPosition().y;
    Frame(); // first frame: the slide starts
    EXPECT_FLOAT_EQ(background->anchoredPosition().y, PopupComponent::SlideFromY);
    Run(PopupComponent::SlideSeconds / 2);
    EXPECT_LT(background->anchoredPosition().y, PopupComponent::SlideFromY);
    EXPECT_GT(background->anchoredPosition().y, laidOut);
    // The two halves add up to the slide's length plus 0.05 s, three frames of margin, so the end
    // position must be exact by now.
    Run(PopupComponent::SlideSeconds / 2 + 0.05f);
    EXPECT_FLOAT_EQ(background->anchoredPosition().y, laidOut);

    Ref<GameObject> ref(root);
    Send(HidePopupCommand(PopupId::MatchCancel));
    // With about 0.1 s left the background must be far above its rest but still exist; the next
    // 0.2 s pass the end and the object must be gone.
    Run(PopupComponent::SlideSeconds - 0.1f);
    ASSERT_TRUE(ref);
    EXPECT_GT(background->anchoredPosition().y, laidOut + 1000);
    Run(0.2f);
    EXPECT_FALSE(ref);
}

TEST_F(UIManagerTest, EscapeClosesTheTopPopupAsItsCloseButtonWouldAndNothingElse) {
    // One press is a frame with the key down and a frame with it up, so a second call counts as a
    // new press and not as a key still held.
    auto escape = [this] {
        Input::BeginFrame();
        Input::SetKey("escape", true);
        Frame();
        Input::BeginFrame();
        Input::SetKey("escape", false);
        Frame();
    };
    // Nothing open, no match (the world map): nothing happens.
    escape();
    EXPECT_FALSE(ui->IsAnyPopupVisible());

    // Settings over a play-level popup: the later one goes first, each as its close button would.
    Send(ShowPlayLevelPopupCommand(2));
    // Both popups open within one frame, so which is on top follows from the order of the
    // commands.
    Send(ShowSettingsPopupCommand());
    Frame();
    escape();
    EXPECT_FALSE(ui->IsPopupOpen(PopupId::Settings));
    EXPECT_TRUE(ui->IsPopupOpen(PopupId::PlayLevel));
    escape();
    EXPECT_FALSE(ui->IsAnyPopupVisible());

    // The cancel popup (in a match with nothing open Escape presses the header's cancel button,
    // which opens it: e2e/death.txt): Escape is its "Play on".
    StartMatch(3);
    Send(ShowMatchCancelPopupCommand());
    ASSERT_TRUE(ui->IsPopupOpen(PopupId::MatchCancel));
    Run(PopupComponent::SlideSeconds);
    escape();
    Run(0.6f); // its buttons are pulsed
    EXPECT_FALSE(ui->IsPopupOpen(PopupId::MatchCancel));
    // The match still running tells "Play on" apart from giving up, which would close the popup as
    // well.
    EXPECT_TRUE(services.matchService.IsMatchRunning());

    // A popup that must be answered keeps Escape from doing anything.
    Send(ShowMatchDeathPopupCommand());
    Frame();
    escape();
    // Waits as long as for the pulsed buttons above, so a delayed close would show up here too.
    Run(0.6f);
    EXPECT_TRUE(ui->IsPopupOpen(PopupId::MatchDeath));
    EXPECT_FALSE(ui->IsPopupOpen(PopupId::MatchCancel));
}

} // namespace
} // namespace maz::test
