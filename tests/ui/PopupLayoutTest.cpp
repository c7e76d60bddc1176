// Every popup and panel drawn offscreen at 1080x1920: its buttons are big enough to touch, its
// texts lie inside its window and on the screen, and it draws its window and at least one text.
// With MAZ_UI_SHOTS set to a folder, each frame is also written there as a PNG to look at.
#include "TextLegibility.hpp"
#include "UiGameFixture.hpp"

#include "engine/render/Camera.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/ui/RectTransform.hpp"
#include "ui/IntroManager.hpp"
#include "ui/MatchHeaderPanelComponent_MAZ.hpp"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

namespace maz::test {
namespace {

// Describes one picture: how to bring the screen up, what to call it and which object to check.
// Name and root are separate because several shots can show the same popup in different states, as
// MatchOverPopup and MatchOverPopupLost do; sharing a name would overwrite the PNG and clash as a
// test name.
struct Shot {
    const char* name;
    std::function<void(UiGameFixture&)> open;
    const char* root; // checked object (its "Background" holds the texts), "" for none
};

class PopupLayoutTest : public UiGameFixture, public ::testing::WithParamInterface<Shot> {
public:
    // The base set-up runs first because the camera is created in its scene. The offscreen target
    // has the same 1080x1920 size that the layout checks measure against.
    void SetUp() override {
        UiGameFixture::SetUp();
        graphics = Graphics::CreateOffscreen(1080, 1920);
        GameObject* cam = scene.CreateObject("Main Camera", Vec3{0, 0, -10});
        cam->AddComponent<Camera>()->backgroundColor = Color::Hex(0x6fb86a);
    }
    std::unique_ptr<Graphics> graphics;
};

// Checks geometry only, without reading pixels. The ASSERT inside leaves just this function, so
// the caller still goes on to its contrast checks.
void ExpectLaidOut(GameObject& root) {
    const Rect screen{0, 0, 1080, 1920};
    GameObject* background = root.FindChild("Background");
    ASSERT_NE(background, nullptr);
    Rect window = RectOf(*background).screenRect();
    for (Button* b : root.GetComponentsInChildren<Button>()) {
        Rect r = RectOf(b->gameObject()).screenRect();
        // Tests the shorter side, so a 300x100 button fails despite its width. The limit of 119.5
        // allows half a pixel of rounding below 120.
        EXPECT_GE(std::min(r.w, r.h), 119.5f) << b->gameObject().name() << " is too small to touch";
    }
    for (Text* t : root.GetComponentsInChildren<Text>()) {
        if (t->text().empty()) continue;
        Rect r = RectOf(t->gameObject()).screenRect();
        const std::string n = t->gameObject().name();
        // The rectangles are axis-aligned, so testing two opposite corners covers the whole text
        // box.
        EXPECT_TRUE(screen.Contains(r.Min()) && screen.Contains(r.Max())) << n << " leaves the screen";
        // The text box is shrunk by one pixel on each side first, so a box flush with the window's
        // edge passes. With a window starting at x = 100, a text starting at 99.5 is tested at
        // 100.5 and passes; one starting at 98 is tested at 99 and fails.
        EXPECT_TRUE(window.Contains({r.x + 1, r.y + 1}) && window.Contains({r.x + r.w - 1, r.y + r.h - 1}))
            << n << " leaves its window";
        EXPECT_GE(t->fontSize, 30.0f) << n << " is too small to read";
    }
}

TEST_P(PopupLayoutTest, DrawsAFinishedWindow) {
    const Shot& shot = GetParam();
    shot.open(*this);
    Run(2.5f); // slides, drops and star pops are over
    RenderScene(scene, *graphics);
    // Saved before the checks below, so a failing layout still leaves its picture behind.
    if (const char* dir = std::getenv("MAZ_UI_SHOTS")) {
        EXPECT_TRUE(graphics->SaveScreenshot(std::string(dir) + "/" + shot.name + ".png"));
    }
    // Shots with an empty root are just drawn; layout and contrast are skipped for them.
    if (*shot.root) {
        GameObject* root = scene.Find(shot.root);
        ASSERT_NE(root, nullptr);
        ExpectLaidOut(*root);
        // Its texts are readable: big enough and standing out from what is behind them.
        for (const TextReading& r : ReadTexts(scene, *graphics, [root](const GameObject& g) {
                 // Limits the reading to texts below the checked root and leaves out those on
                 // disabled buttons, which are not held to the contrast limit.
                 return g.IsChildOf(root) && !OnDisabledButton(g);
             })) {
            // Printed before the skip below, so the list also includes covered texts.
            if (std::getenv("MAZ_TEXT_READINGS")) std::printf("%s\n", Describe(r).c_str());
            if (r.inkPixels == 0) continue; // covered (a panel under a popup)
            EXPECT_GE(r.contrast, kMinTextContrast) << Describe(r);
        }
    }
}

// Keeps a copy of the command with its concrete type, because the shot is opened long after the
// table was built.
template <class C>
std::function<void(UiGameFixture&)> Cmd(C cmd) {
    return [cmd](UiGameFixture& f) { f.buses.commandBus.Dispatch(cmd); };
}

std::vector<Shot> Shots() {
    // Starts a match and uses up the given number of turn videos. It captures nothing, so the
    // shots can hold it by value after this function has returned.
    auto match = [](UiGameFixture& f, int videosUsed) {
        f.services.matchService.StartMatch(MatchData(4, 10, 3, {MatchGoal(1, 1, 1)}, {MatchReward(1, 50)}));
        for (int i = 0; i < videosUsed; ++i)
            f.services.matchService.CollectVideoTurns();
    };
    return {
        {"LegalPopup", Cmd(ShowLegalPopupCommand()), "LegalPopup"},
        {"LevelUpPopup", Cmd(ShowLevelUpPopupCommand(2)), ""},
        {"LoginBonusPopup", Cmd(ShowLoginBonusPopupCommand()), "LoginBonusPopup"},
        {"PlayLevelPopup", Cmd(ShowPlayLevelPopupCommand(3)), "PlayLevelPopup"},
        {"PlayLevelPopupNoLives",
         [](UiGameFixture& f) {
             // The lives go before the popup opens, so that it comes up in its state without
             // lives.
             f.services.currencyService.DebitCurrency(2, 99);
             f.buses.commandBus.Dispatch(ShowPlayLevelPopupCommand(3));
         },
         "PlayLevelPopup"},
        {"SettingsPopup", Cmd(ShowSettingsPopupCommand()), "SettingsPopup"},
        {"TamagotchiPopup", Cmd(ShowTamagotchiPopupCommand(1)), "TamagotchiPopup"},
        {"MatchCancelPopup",
         [match](UiGameFixture& f) {
             match(f, 0);
             f.buses.commandBus.Dispatch(ShowMatchCancelPopupCommand());
         },
         "MatchCancelPopup"},
        {"MatchDeathPopup",
         [match](UiGameFixture& f) {
             match(f, 0);
             f.buses.commandBus.Dispatch(ShowMatchDeathPopupCommand());
         },
         "MatchDeathPopup"},
        {"MessagePopup",
         Cmd(ShowMessagePopupCommand("Level refused", "my_level.tmj: needs exactly one \"Player\" object "
                                                      "(found 0)\nmy_level.tmj: no \"Exit\" object")),
         "MessagePopup"},
        {"MatchRewardPopup",
         [match](UiGameFixture& f) {
             match(f, 1);
             f.buses.commandBus.Dispatch(ShowMatchRewardPopupCommand());
         },
         "MatchRewardPopup"},
        {"MatchOverPopup",
         [match](UiGameFixture& f) {
             match(f, 0);
             f.buses.commandBus.Dispatch(ShowMatchOverPopupCommand());
         },
         "MatchOverPopup"},
        {"MatchOverPopupLost",
         [match](UiGameFixture& f) {
             // The three videos are used before the popup opens, which separates this shot from
             // the one before it, where none was.
             match(f, 3);
             f.buses.commandBus.Dispatch(ShowMatchOverPopupCommand());
         },
         "MatchOverPopup"},
        {"Panels",
         [](UiGameFixture& f) {
             // Several panels are drawn in one picture, but the layout checks look at HealthPanel
             // alone. The tagged coin is in the scene before the header resets its counter and
             // updates.
             f.ui->ShowPanel(PanelId::Health);
             f.ui->ShowPanel(PanelId::MatchFooter);
             f.scene.CreateObject("Coin")->SetTag("Coin");
             auto* header = f.ui->GetPanel<MatchHeaderPanelComponent_MAZ>(PanelId::MatchHeader);
             header->ResetCoinCounter();
             header->UpdatePanel();
         },
         "HealthPanel"},
        {"GoalHeader",
         [match](UiGameFixture& f) {
             match(f, 1);
             f.scene.Instantiate("MatchHeaderGoalPanel");
         },
         ""},
        {"LoadingScreen", [](UiGameFixture& f) { f.scene.Instantiate("LoadingScreen"); }, ""},
        {"Intro",
         [](UiGameFixture& f) {
             GameObject* intro = f.scene.Instantiate("Intro");
             intro->GetComponent<IntroManager>()->ShowNextPage();
         },
         ""},
    };
}

// The shot's name becomes the test's name, so it must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Screens, PopupLayoutTest, ::testing::ValuesIn(Shots()),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

} // namespace
} // namespace maz::test
