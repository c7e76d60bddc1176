// Check and submit buttons, stars, the progress bar and the link opener.
#include "UiGameFixture.hpp"

#include <algorithm>

#include "engine/platform/Log.hpp"
#include "engine/platform/Url.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/ProgressBar.hpp"
#include "engine/ui/RectTransform.hpp"
#include "ui/CheckButton.hpp"
#include "ui/HyperLinkOpener.hpp"
#include "ui/MatchRewardPopupComponent.hpp"
#include "ui/StarsComponent.hpp"
#include "ui/SubmitButton.hpp"

namespace maz::test {
namespace {

class WidgetsTest : public UiGameFixture {
protected:
    // One white pixel is enough, because the tests compare which sprite is set and never look at
    // its content.
    SpritePtr Sprite(const char* name) {
        const uint8_t px[4] = {255, 255, 255, 255};
        return Resources::CreateSprite(name, 1, 1, px);
    }
    // The counters belong to the caller and must outlive the button, whose listeners write through
    // these pointers. The button comes back checked, with both counters still at 0, since setting
    // the state from code calls no listener.
    CheckButton* MakeCheck(int* clicks, int* checks) {
        GameObject* obj = CreateUIObject(scene, "Check");
        obj->AddComponent<Image>();
        auto* b = obj->AddComponent<CheckButton>();
        b->imageChecked = on;
        b->imageUnchecked = off;
        b->imageCheckedDisabled = onDisabled;
        b->imageUncheckedDisabled = offDisabled;
        b->onClick.AddListener([clicks] { ++*clicks; });
        b->onChecked().AddListener([checks] { ++*checks; });
        b->SetButtonChecked(true);
        return b;
    }
    SpritePtr on = Sprite("on"), off = Sprite("off"), onDisabled = Sprite("onD"),
              offDisabled = Sprite("offD");
};

TEST_F(WidgetsTest, CheckButtonTogglesOnPrimaryClicksDrawsItsStateAndIgnoresClicksWhenNotInteractable) {
    int clicks = 0, checks = 0;
    CheckButton* b = MakeCheck(&clicks, &checks);
    Image* image = b->gameObject().GetComponent<Image>();
    // The button starts checked, so the first click turns it off. No frame is run in this test:
    // each change of state has to reach the image at once.
    b->OnPointerClick(0);
    EXPECT_FALSE(b->isButtonChecked());
    EXPECT_EQ(image->sprite, off);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(checks, 1);

    b->OnPointerClick(1); // secondary button: neither listeners nor toggle
    EXPECT_FALSE(b->isButtonChecked());
    EXPECT_EQ(clicks, 1);

    b->OnSubmit(); // toggles first, then the click listeners
    EXPECT_TRUE(b->isButtonChecked());
    EXPECT_EQ(checks, 2);
    EXPECT_EQ(clicks, 2);

    // Disabling keeps the checked state and swaps the sprite for the disabled one of that state,
    // so there are four combinations to draw.
    b->SetButtonEnabled(false);
    EXPECT_EQ(image->sprite, onDisabled);
    b->SetButtonChecked(false); // from code: no listeners
    EXPECT_EQ(image->sprite, offDisabled);
    EXPECT_EQ(checks, 2);

    // Being not interactable is what blocks the click; the state, the sprite and the counter stay
    // as they were.
    b->SetInteractable(false);
    b->OnPointerClick(0);
    EXPECT_FALSE(b->isButtonChecked());
    EXPECT_EQ(image->sprite, offDisabled);
    EXPECT_EQ(checks, 2);
}

TEST_F(WidgetsTest, SubmitButtonDrawsEnabledOrDisabledButStaysClickable) {
    GameObject* obj = CreateUIObject(scene, "Submit");
    Image* image = obj->AddComponent<Image>();
    auto* b = obj->AddComponent<SubmitButton>();
    b->imageEnabled = on;
    b->imageDisabled = off;
    int clicks = 0;
    b->onClick.AddListener([&] { ++clicks; });
    // The first frame draws the initial state; later changes show without one.
    Frame();
    EXPECT_EQ(image->sprite, on);
    b->SetButtonEnabled(false);
    EXPECT_EQ(image->sprite, off);
    // SetButtonEnabled changes the look and leaves the button interactable, so the listener is
    // still called and has to decide what a click on a disabled button means.
    b->OnPointerClick(0);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, StarsLightByCountAndPopInOneAfterTheOther) {
    struct Case {
        int numStars;
        std::vector<bool> gold;
    };
    for (const Case& c :
         std::vector<Case>{{0, {false, false, false}}, {2, {true, true, false}}, {3, {true, true, true}}}) {
        GameObject* panel = CreateUIObject(scene, "PanelStars");
        auto* stars = panel->AddComponent<StarsComponent>();
        stars->star1Gold = stars->star2Gold = stars->star3Gold = on;
        stars->star1Grey = stars->star2Grey = stars->star3Grey = off;
        stars->numStars = c.numStars;
        std::vector<Image*> images;
        // The images are made after the component and nothing hands them over, so it has to find
        // them by name, in its first frame at the latest. Indexes 0 to 2 are the stars, 3 to 5 the
        // flares.
        for (const char* n : {"Star1", "Star2", "Star3", "Flare1", "Flare2", "Flare3"})
            images.push_back(CreateUIObject(scene, n, panel)->AddComponent<Image>());
        Frame();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(images[i]->sprite, c.gold[i] ? on : off) << c.numStars << " star " << i + 1;
        Run(1.15f); // star 1 has popped (1.0 s + 0.2 s nearly), star 3 not yet started
        EXPECT_GT(images[0]->transform().localScale().x, 0.5f);
        EXPECT_EQ(images[2]->transform().localScale().x, 0.0f);
        // About 2.17 s have passed since the panel's first frame, so the last star must have
        // finished and stand at exactly its full size.
        Run(1.0f);
        EXPECT_FLOAT_EQ(images[2]->transform().localScale().x, 1.0f);
        scene.Destroy(panel);
        // Lets the destruction go through before the next case builds a panel with the same names.
        Frame();
    }
}

TEST_F(WidgetsTest, TheRewardPopupShowsOneGoldStarPerUnusedVideo) {
    StartMatch(2, 3);
    // Two of the three videos the match allows are used up, which leaves 3 - 2 = 1 gold star.
    services.matchService.CollectVideoTurns();
    services.matchService.CollectVideoTurns();
    Send(ShowMatchRewardPopupCommand());
    Frame();
    GameObject* root = &ui->GetPopup(PopupId::MatchReward)->gameObject();
    auto* stars = root->FindDotted<StarsComponent>("Background.PanelStars");
    EXPECT_EQ(stars->numStars, 1);
    // Compared with the component's own sprites, so the test holds whatever pictures the template
    // assigns.
    EXPECT_EQ(root->FindDotted<Image>("Background.PanelStars.Star1")->sprite, stars->star1Gold);
    EXPECT_EQ(root->FindDotted<Image>("Background.PanelStars.Star2")->sprite, stars->star2Grey);
}

TEST_F(WidgetsTest, TheRewardPopupShowsTheMatchRewardsAndTheirDoubles) {
    StartMatch(2); // one reward: 50 coins
    Send(ShowMatchRewardPopupCommand());
    Frame();
    GameObject* root = &ui->GetPopup(PopupId::MatchReward)->gameObject();
    EXPECT_EQ(root->FindDotted<Text>("Background.PanelReward.Rewards.Reward1.Amount")->text(), "+50");
    // The popup has more reward slots than this match has rewards; an unused slot is switched off
    // and not removed.
    EXPECT_FALSE(root->FindDotted("Background.PanelReward.Rewards.Reward2")->activeSelf());
    // The second panel shows what doubling would give: 2 x 50.
    EXPECT_EQ(root->FindDotted<Text>("Background.PanelRewardDouble.Rewards.Reward1.Amount")->text(), "+100");
}

TEST_F(WidgetsTest, ProgressBarFillsItsSliderClamped) {
    GameObject* bar = CreateUIObject(scene, "ProgressBar");
    auto* progress = bar->AddComponent<ProgressBar>();
    Image* slider = CreateUIObject(scene, "ProgressBarSlider", bar)->AddComponent<Image>();
    // Values outside 0 to 1 must stop at the ends: 1.7 fills the bar and -0.2 empties it.
    for (auto [value, fill] : std::vector<std::pair<float, float>>{{0.25f, 0.25f}, {1.7f, 1}, {-0.2f, 0}}) {
        progress->progress = value;
        // The progress is a plain field, so the slider picks up a new value in the next frame and
        // not on assignment.
        Frame();
        EXPECT_FLOAT_EQ(slider->fillAmount(), fill) << value;
    }
}

TEST_F(WidgetsTest, TheLinkOpenerOpensOnlyAbsoluteWebAddressesWithAHost) {
    std::vector<std::string> opened;
    int warnings = 0;
    SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
    // The comparison counts as 0 or 1, so this adds up warnings and ignores other levels.
    Log::SetSink([&](LogLevel level, std::string_view) { warnings += level == LogLevel::Warning; });
    // The refused ones each lack something: most have another scheme, one has the right scheme but
    // no host, and one is a bare path with neither.
    const std::vector<std::pair<std::string, bool>> links = {
        {"https://maz.game/privacy", true},
        {"http://example.org", true},
        {"javascript:alert(1)", false},
        {"mailto:team@maz.game", false},
        {"file:///etc/passwd", false},
        {"https://", false},
        {"/privacy", false},
        {"ftp://example.org/x", false},
    };
    for (const auto& [link, ok] : links) {
        // Counting from here ties the warnings to this one link: exactly one when it is refused,
        // none when it opens.
        const int before = warnings;
        EXPECT_EQ(HyperLinkOpener::OpenLink(link), ok) << link;
        EXPECT_EQ(warnings - before, ok ? 0 : 1) << link;
    }
    // Both handlers refer to local variables of this test, so they are taken out before those go
    // out of scope.
    SetUrlOpener({});
    Log::SetSink({});
    EXPECT_EQ(opened, (std::vector<std::string>{"https://maz.game/privacy", "http://example.org"}));
}

TEST_F(WidgetsTest, TheLegalTextsTwoLinksOpenThePrivacyAndTheTermsPages) {
    std::vector<std::string> opened;
    SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
    Send(ShowLegalPopupCommand());
    // The text's screen rectangle is read next, so the popup has to be at rest first; taken
    // earlier it would no longer fit once the slide moved on.
    Run(PopupComponent::SlideSeconds + 0.1f);
    GameObject* text = ui->GetPopup(PopupId::Legal)->gameObject().FindDotted("Background.LegalText");
    auto* opener = text->GetComponent<HyperLinkOpener>();
    Rect r = RectOf(*text).screenRect();
    opener->OpenLinkAt({r.x + 2, r.y + 2}); // beside the links
    EXPECT_TRUE(opened.empty());
    // Walk the text top to bottom, left to right: the privacy link comes first, then the terms.
    std::vector<std::string> distinct;
    // Screen y grows upward, so the top of the text is r.y + r.h and the walk counts down from
    // there.
    for (float y = r.y + r.h; y > r.y; y -= 8)
        for (float x = r.x; x < r.x + r.w; x += 8) {
            // Emptied for each point, so opened[0] can only come from this one. Each address is
            // kept at its first sighting, which makes the final comparison check the order as well
            // as the two targets.
            opened.clear();
            opener->OpenLinkAt({x, y});
            if (!opened.empty() && std::find(distinct.begin(), distinct.end(), opened[0]) == distinct.end())
                distinct.push_back(opened[0]);
        }
    SetUrlOpener({});
    EXPECT_EQ(distinct, (std::vector<std::string>{"https://maz.game/privacy", "https://maz.game/terms"}));
}

} // namespace
} // namespace maz::test
