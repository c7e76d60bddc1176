// Every popup opened by its command: its root is named after its class, carries that class, and
// has every part of its template contract at its dotted path, wired to the popup.
#include "UiGameFixture.hpp"

#include "engine/ui/Image.hpp"
#include "engine/ui/ProgressBar.hpp"
#include "engine/ui/RectTransform.hpp"
#include "ui/CheckButton.hpp"
#include "ui/HyperLinkOpener.hpp"
#include "ui/LegalPopupComponent.hpp"
#include "ui/LevelUpPopupComponent.hpp"
#include "ui/LoginBonusPopupComponent.hpp"
#include "ui/MatchCancelPopup.hpp"
#include "ui/MatchDeathPopup.hpp"
#include "ui/MatchOverPopupComponent.hpp"
#include "ui/MatchRewardPopupComponent.hpp"
#include "ui/MessagePopup.hpp"
#include "ui/PlayLevelPopupComponent.hpp"
#include "ui/SettingsPopupComponent.hpp"
#include "ui/StarsComponent.hpp"
#include "ui/SubmitButton.hpp"
#include "ui/TamagotchiPopupComponent.hpp"

#include <functional>
#include <memory>

namespace maz::test {
namespace {

// Names one piece of a popup's template: the dotted path below the popup's root and the component
// type that must sit on the object there. The path points to a string literal, so copies of a Part
// stay valid for the whole run.
struct Part {
    const char* path;
    const TypeInfo* type;
};

// One row of the table that drives the contract test. The test runs the setup, sends the command,
// finds the popup by its id, then checks type, root name, parts, click listeners and texts in that
// order. Rows are filled by position, so a new field belongs at the end with a default, or every
// row has to change.
struct PopupCase {
    const char* root;
    PopupId id;
    // A factory instead of a ready command: the commands have different concrete types, and
    // GoogleTest copies its parameters, which a unique_ptr member would forbid. Calling it gives a
    // fresh command owned by the caller.
    std::function<std::unique_ptr<AbstractCommand>()> command;
    const TypeInfo* type;
    // Objects that must exist with the given component. Being listed here says nothing about
    // clicks; a button is tested for a listener just when its path is also in the wired list.
    std::vector<Part> parts;
    std::vector<const char*> wired; // buttons whose clicks reach the popup
    // Path and expected text, compared after the popup's first frame.
    std::vector<std::pair<const char*, const char*>> texts;
    // Extra preparation that runs after match 2 has started and before the command is sent. Rows
    // that need none leave it out, and the test checks for the empty function before calling it.
    std::function<void(UiGameFixture&)> setup = {};
};

// Packs constructor arguments into a factory. They are captured by value, so they outlive the call
// that builds the table: Cmd<ShowLevelUpPopupCommand>(4) keeps its own 4 and makes a new command
// from it on each call.
template <class T, class... Args>
std::function<std::unique_ptr<AbstractCommand>()> Cmd(Args... args) {
    return [=] { return std::make_unique<T>(args...); };
}

// This helper and the two after it are shorthand for the type pointers that recur in the table.
const TypeInfo* Rect() {
    return RectTransform::StaticType();
}
const TypeInfo* Btn() {
    return Button::StaticType();
}
const TypeInfo* Txt() {
    return Text::StaticType();
}

// The expected values follow from how the test prepares the game. "Level 2" in the match popups
// comes from the match the test starts, while "Level 7" in the play popup comes from its command's
// argument, although match 2 is running then too. A change to the test's starting level must be
// carried into these titles.
std::vector<PopupCase> Cases() {
    // GoogleTest evaluates this table when it registers the tests, before a fixture exists. The
    // rows therefore hold functions that create commands and prepare the game later, not objects
    // from a live scene.
    return {
        {"LegalPopup",
         PopupId::Legal,
         Cmd<ShowLegalPopupCommand>(),
         LegalPopupComponent::StaticType(),
         {{"Background.CheckButton", CheckButton::StaticType()},
          {"Background.SubmitButton", SubmitButton::StaticType()},
          {"Background.LegalText", HyperLinkOpener::StaticType()}},
         {"Background.SubmitButton"},
         {}},
        {"LevelUpPopup",
         PopupId::LevelUp,
         Cmd<ShowLevelUpPopupCommand>(4),
         LevelUpPopupComponent::StaticType(),
         {{"Background.Panel", Rect()}, {"Background.Panel.ButtonCollect", Btn()}},
         {"Background.Panel.ButtonCollect"},
         {}},
        {"LoginBonusPopup",
         PopupId::LoginBonus,
         Cmd<ShowLoginBonusPopupCommand>(),
         LoginBonusPopupComponent::StaticType(),
         {{"Background.PanelShowVideo", Rect()},
          {"Background.PanelCollectVideo", Rect()},
          {"Background.PanelShowVideo.ButtonShowVideo", Btn()},
          {"Background.PanelShowVideo.ButtonCollect", Btn()},
          {"Background.PanelCollectVideo.ButtonCollectVideo", Btn()},
          {"Background.PanelShowVideo.PanelReward.Amount", Txt()},
          {"Background.PanelCollectVideo.PanelReward.Amount", Txt()}},
         {"Background.PanelShowVideo.ButtonShowVideo", "Background.PanelShowVideo.ButtonCollect",
          "Background.PanelCollectVideo.ButtonCollectVideo"},
         {{"Background.PanelShowVideo.PanelReward.Amount", "50"},
          {"Background.PanelCollectVideo.PanelReward.Amount", "100"}},
         [](UiGameFixture& f) { // back after two hours: 50 coins
             // The order matters: the first login comes before the clock moves, so the second one
             // is two hours (7200 s) later and has a bonus to show. The popup then offers 50 in
             // its first panel and twice that, 100, in the panel after the video.
             f.services.loginBonusService.Login();
             Clock::SetUtc(1700000000 + 7200);
             f.services.loginBonusService.Login();
         }},
        {"PlayLevelPopup",
         PopupId::PlayLevel,
         Cmd<ShowPlayLevelPopupCommand>(7),
         PlayLevelPopupComponent::StaticType(),
         {{"Background.PanelPlay", Rect()},
          {"Background.PanelPlay.PanelGoals", Rect()},
          {"Background.PanelShowVideo", Rect()},
          {"Background.PanelCollectVideo", Rect()},
          {"Background.PanelPlay.ButtonPlay", Btn()},
          {"Background.PanelShowVideo.ButtonShowVideo", Btn()},
          {"Background.PanelCollectVideo.ButtonCollectVideo", Btn()},
          {"Background.ButtonClose", Btn()},
          {"Background.PanelPlay.Title", Txt()},
          {"Background.PanelShowVideo.Title", Txt()},
          {"Background.PanelCollectVideo.Title", Txt()}},
         {"Background.PanelPlay.ButtonPlay", "Background.PanelShowVideo.ButtonShowVideo",
          "Background.PanelCollectVideo.ButtonCollectVideo", "Background.ButtonClose"},
         {{"Background.PanelPlay.Title", "Level 7"},
          {"Background.PanelShowVideo.Title", "Level 7"},
          {"Background.PanelCollectVideo.Title", "Level 7"}}},
        {"SettingsPopup",
         PopupId::Settings,
         Cmd<ShowSettingsPopupCommand>(),
         SettingsPopupComponent::StaticType(),
         {{"Background.ButtonClose", Btn()},
          {"Background.PanelCloudServices.CheckButton", CheckButton::StaticType()},
          {"Background.PanelAnalytics.CheckButton", CheckButton::StaticType()},
          {"Background.PanelSocialSDK.CheckButton", CheckButton::StaticType()},
          {"Background.PanelMusic.CheckButton", CheckButton::StaticType()}},
         {"Background.ButtonClose"},
         {}},
        {"TamagotchiPopup",
         PopupId::Tamagotchi,
         Cmd<ShowTamagotchiPopupCommand>(1),
         TamagotchiPopupComponent::StaticType(),
         {{"Background.Resources.AmountLemon", Txt()},
          {"Background.Resources.AmountApple", Txt()},
          {"Background.Resources.AmountOrange", Txt()},
          {"Background.Image", Image::StaticType()},
          {"Background.ProgressBar", ProgressBar::StaticType()},
          {"Background.ProgressBar.Text", Txt()},
          {"Background.ButtonFeed", SubmitButton::StaticType()},
          {"Background.ButtonClose", Btn()}},
         {"Background.ButtonFeed", "Background.ButtonClose"},
         {{"Background.Resources.AmountApple", "0"}, {"Background.ProgressBar.Text", "Mood 0%"}}},
        {"MatchCancelPopup",
         PopupId::MatchCancel,
         Cmd<ShowMatchCancelPopupCommand>(),
         MatchCancelPopup::StaticType(),
         {{"Background.ButtonCancel", Btn()}, {"Background.ButtonClose", Btn()}, {"Background.Title", Txt()}},
         {"Background.ButtonCancel", "Background.ButtonClose"},
         {{"Background.Title", "Level 2"}}},
        {"MatchDeathPopup",
         PopupId::MatchDeath,
         Cmd<ShowMatchDeathPopupCommand>(),
         MatchDeathPopup::StaticType(),
         {{"Background.ButtonRetry", Btn()}, {"Background.ButtonCancel", Btn()}, {"Background.Title", Txt()}},
         {"Background.ButtonRetry", "Background.ButtonCancel"},
         {{"Background.Title", "Level 2"}}},
        {"MessagePopup",
         PopupId::Message,
         [] { return std::make_unique<ShowMessagePopupCommand>("Level refused", "why"); },
         MessagePopup::StaticType(),
         {{"Background.ButtonClose", Btn()}, {"Background.Title", Txt()}, {"Background.Text", Txt()}},
         {"Background.ButtonClose"},
         {{"Background.Title", "Level refused"}, {"Background.Text", "why"}}},
        {"MatchRewardPopup",
         PopupId::MatchReward,
         Cmd<ShowMatchRewardPopupCommand>(),
         MatchRewardPopupComponent::StaticType(),
         {{"Background.PanelReward.ButtonCollect", Btn()},
          {"Background.PanelRewardDouble.ButtonCollectDouble", Btn()},
          {"Background.PanelReward", Rect()},
          {"Background.PanelRewardDouble", Rect()},
          {"Background.PanelReward.Title", Txt()},
          {"Background.PanelRewardDouble.Title", Txt()},
          {"Background.PanelStars", StarsComponent::StaticType()}},
         {"Background.PanelReward.ButtonCollect", "Background.PanelRewardDouble.ButtonCollectDouble"},
         {{"Background.PanelReward.Title", "Level 2"}, {"Background.PanelRewardDouble.Title", "Level 2"}}},
        {"MatchOverPopup",
         PopupId::MatchOver,
         Cmd<ShowMatchOverPopupCommand>(),
         MatchOverPopupComponent::StaticType(),
         {{"Background.PanelMatchOver.ButtonShowVideo", Btn()},
          {"Background.PanelMatchOver.ButtonWorldMap", Btn()},
          {"Background.PanelCollectTurns.ButtonCollectTurns", Btn()},
          {"Background.PanelMatchOverLost.ButtonWorldMap", Btn()},
          {"Background.PanelMatchOver.BuyCards", Btn()},
          {"Background.PanelMatchOver", Rect()},
          {"Background.PanelCollectTurns", Rect()},
          {"Background.PanelMatchOverLost", Rect()},
          {"Background.PanelMatchOver.Title", Txt()},
          {"Background.PanelCollectTurns.Title", Txt()},
          {"Background.PanelMatchOverLost.Title", Txt()}},
         {"Background.PanelMatchOver.ButtonShowVideo", "Background.PanelMatchOver.ButtonWorldMap",
          "Background.PanelCollectTurns.ButtonCollectTurns", "Background.PanelMatchOverLost.ButtonWorldMap",
          "Background.PanelMatchOver.BuyCards"},
         {{"Background.PanelMatchOver.Title", "Level 2"},
          {"Background.PanelMatchOverLost.Title", "Level 2"}}},
    };
}

// WithParamInterface adds the table row to a fixture that already is a GoogleTest test. Using
// TestWithParam here would bring in a second Test base and make the class ambiguous.
class PopupContractTest : public UiGameFixture, public ::testing::WithParamInterface<PopupCase> {};

// Works in two phases around the popup's first frame. Before it, the popup must exist with its
// type, name and parts; after it, the listeners and texts must be in place.
TEST_P(PopupContractTest, OpensWithItsPartsAtTheirPathsAndWiresThem) {
    const PopupCase& c = GetParam();
    // Must come before the command, since the match popups take their title from the running
    // match.
    StartMatch(2);
    // Calling an empty std::function throws, so rows without a setup are skipped here.
    if (c.setup) c.setup(*this);
    auto cmd = c.command();
    Send(*cmd);
    // Looked up with no Frame call in between: sending the command must create the popup at once,
    // with its whole template below it.
    PopupComponent* popup = ui->GetPopup(c.id);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Type_(), c.type);
    EXPECT_EQ(popup->gameObject().name(), c.root);
    // Compares addresses, not just names, so the search has to find this very popup and not
    // another object called the same.
    EXPECT_EQ(scene.Find(c.root), &popup->gameObject()); // the input scripts find it by that name
    // ASSERT rather than EXPECT, because the next line dereferences the result and a missing
    // object would crash the run instead of failing one test.
    ASSERT_NE(popup->gameObject().FindChild("Background"), nullptr);
    ASSERT_NE(popup->gameObject().FindChild("Background")->GetComponent<RectTransform>(), nullptr);
    for (const Part& part : c.parts) {
        GameObject* obj = popup->gameObject().FindDotted(part.path);
        // A missing object ends this row's test, as the lines after it dereference the pointer. A
        // wrong component is merely noted, so one run reports all of them.
        ASSERT_NE(obj, nullptr) << part.path;
        EXPECT_NE(obj->GetComponent(part.type), nullptr) << part.path << " is no " << part.type->name;
    }
    // Holds the listener counts from before the first frame, in the order of the wired list, so
    // entry i belongs to button i. Taken any later, the counts would already include the popup's
    // own listeners and no growth could be seen.
    std::vector<size_t> before;
    for (const char* path : c.wired)
        before.push_back(popup->gameObject().FindDotted<Button>(path)->onClick.listenerCount());
    Frame(); // the popup's first frame
    // The count has to grow, not just be above zero: a button going from 0 to 1 passes, while one
    // that had a listener in its template and stays at 1 fails, because the popup itself added
    // nothing.
    for (size_t i = 0; i < c.wired.size(); ++i)
        EXPECT_GT(popup->gameObject().FindDotted<Button>(c.wired[i])->onClick.listenerCount(), before[i])
            << c.wired[i];
    for (const auto& [path, text] : c.texts)
        EXPECT_EQ(popup->gameObject().FindDotted<Text>(path)->text(), text) << path;
}

// Names each test after the popup's root, so a failure reads as LoginBonusPopup instead of an
// index. GoogleTest demands unique names made of letters, digits and underscores, which a new
// row's root must respect.
INSTANTIATE_TEST_SUITE_P(EveryPopup, PopupContractTest, ::testing::ValuesIn(Cases()),
                         [](const auto& testInfo) { return std::string(testInfo.param.root); });

} // namespace
} // namespace maz::test
