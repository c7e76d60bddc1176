// The settings popup's switches, the flying icons and the loading screen's progress.
#include "UiGameFixture.hpp"

#include "engine/audio/Audio.hpp"

#include "engine/core/SceneLoader.hpp"
#include "ui/CheckButton.hpp"
#include "ui/HealthPanelComponent.hpp"
#include "ui/LoadingScreen.hpp"
#include "ui/UIEffectManager.hpp"

namespace maz::test {
namespace {

// Notes each new text of a label, late in the frame.
struct LabelRecorder : Component {
    MAZ_COMPONENT(LabelRecorder, Component)
public:
    // The list is borrowed, so it has to outlive this component.
    void Watch(Ref<Text> label, std::vector<std::string>* out) {
        _label = label;
        _out = out;
    }
    void LateUpdate() override {
        // Stores a text only when it differs from the last one: "0%", "0%", "90%" over three
        // frames gives two entries. The label is tested first, which also guards the list pointer
        // before Watch has been called and after the label is gone.
        if (_label && (_out->empty() || _out->back() != _label->text())) _out->push_back(_label->text());
    }

private:
    Ref<Text> _label;
    std::vector<std::string>* _out = nullptr;
};

class SettingsAndEffectsTest : public UiGameFixture {
protected:
    // Runs the popup's first frame before returning, so its switches react to clicks. The popup
    // must have opened, since the result is dereferenced.
    GameObject* OpenSettings() {
        Send(ShowSettingsPopupCommand());
        Frame();
        return &ui->GetPopup(PopupId::Settings)->gameObject();
    }
    CheckButton* Box(GameObject* root, const char* panel) {
        return root->FindDotted<CheckButton>(std::string("Background.") + panel + ".CheckButton");
    }
};

TEST_F(SettingsAndEffectsTest, SwitchesShowAndStoreTheirStateAndMusicFlipsWithItsPreference) {
    GameObject* root = OpenSettings();
    for (const char* panel : {"PanelCloudServices", "PanelAnalytics", "PanelSocialSDK", "PanelMusic"})
        EXPECT_TRUE(Box(root, panel)->isButtonChecked()) << panel; // never set: on

    Click(root, "Background.PanelAnalytics.CheckButton");
    EXPECT_FALSE(services.dataProtectionService.IsServiceChecked(DataProtectionServiceId::Analytics));
    // Searches the saved JSON for this exact text, so a change in field order or spacing breaks
    // the test even if the value is right.
    EXPECT_NE(state.ToJsonText().find("{\"serviceId\":2,\"isChecked\":false}"), std::string::npos);

    Click(root, "Background.PanelMusic.CheckButton");
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(prefs.GetInt("MusicOn", -1), 0);
    EXPECT_EQ(isMusicRunning, 0);
    Click(root, "Background.PanelMusic.CheckButton");
    EXPECT_EQ(prefs.GetInt("MusicOn", -1), 1);
    // One call for each click and none from opening the popup.
    EXPECT_EQ(musicCalls, (std::vector<bool>{false, true}));

    Click(root, "Background.ButtonClose");
    // Lets the popup slide out completely before it is opened again. The root is then fetched
    // anew, so the states below come from what was stored.
    Run(PopupComponent::SlideSeconds + 0.1f);
    root = OpenSettings();
    EXPECT_FALSE(Box(root, "PanelAnalytics")->isButtonChecked());
    EXPECT_TRUE(Box(root, "PanelMusic")->isButtonChecked());
}

TEST_F(SettingsAndEffectsTest, TheSoundEffectsSwitchMutesEffectsUnderItsOwnKeyAndLeavesTheMusic) {
    // The effects switch is global state, so it is set explicitly in case an earlier test left it
    // off.
    Audio::SetEffectsOn(true);
    GameObject* root = OpenSettings();
    EXPECT_TRUE(Box(root, "PanelSoundEffects")->isButtonChecked());
    Click(root, "Background.PanelSoundEffects.CheckButton");
    EXPECT_FALSE(Audio::EffectsOn());
    EXPECT_EQ(prefs.GetInt("SoundEffectsOn", -1), 0);
    EXPECT_FALSE(prefs.HasKey("MusicOn")); // the music's key is its own
    EXPECT_TRUE(musicCalls.empty());
    EXPECT_TRUE(services.dataProtectionService.IsServiceChecked(DataProtectionServiceId::MusicOn));

    Click(root, "Background.ButtonClose");
    Run(PopupComponent::SlideSeconds + 0.1f);
    root = OpenSettings();
    EXPECT_FALSE(Box(root, "PanelSoundEffects")->isButtonChecked());
    Click(root, "Background.PanelSoundEffects.CheckButton");
    EXPECT_TRUE(Audio::EffectsOn());
    EXPECT_EQ(prefs.GetInt("SoundEffectsOn", -1), 1);
}

TEST_F(SettingsAndEffectsTest, CurrencyIconsFlyToTheirPanelOneAfterAnotherAndGoOnArrival) {
    scene.Instantiate("UIEffectManager");
    // Gives the effect manager its first frame before the command is sent.
    Frame();
    const Vec3 start{540, 960, -1};
    Send(SpawnCurrencyEffectCommand(CurrencyId::Coins, start)); // coins panel hidden: to (0, 0, -1)
    // Searches the scene again on each call, because icons vanish on arrival and an old list would
    // hold dead pointers.
    auto particles = [&] { return scene.FindObjectsOfType<CurrencyParticleComponent>(); };
    ASSERT_EQ(particles().size(), 5u);
    Run(0.05f);
    auto p = particles();
    EXPECT_NE(p[0]->transform().position(), start); // the first has left
    EXPECT_EQ(p[4]->transform().position(), start); // the last waits 0.4 s
    // Now at 2.05 s, past the first arrival but before the second.
    Run(2.0f);
    EXPECT_EQ(particles().size(), 4u); // arrivals at 2.0, 2.1, 2.2, 2.3 and 2.4 s
    Run(0.4f);
    EXPECT_TRUE(particles().empty());

    ui->ShowPanel(PanelId::Health);
    Frame();
    Vec3 icon = ui->GetPanel<HealthPanelComponent>(PanelId::Health)->GetIconPosition();
    Send(SpawnCurrencyEffectCommand(CurrencyId::Health, start, 3));
    ASSERT_EQ(particles().size(), 3u);
    // The last of the three icons leaves at 0.2 s and the first arrives at 2.0 s, so at 1.9 s they
    // are all in flight.
    Run(1.9f);
    // The icon's own depth is replaced by -1, the depth the particles fly at, so the distances
    // compare the path on the screen.
    for (auto* particle : particles()) // all on their way to the lives icon
        EXPECT_LT(Vec3::Distance(particle->transform().position(), {icon.x, icon.y, -1}),
                  Vec3::Distance(start, {icon.x, icon.y, -1}));
    Run(0.15f);
    EXPECT_EQ(particles().size(), 2u);
    // At 2.25 s the arrivals at 2.1 and 2.2 s are over too.
    Run(0.2f);
    EXPECT_TRUE(particles().empty());
}

TEST_F(SettingsAndEffectsTest, TheLoadingScreenShowsZeroThenTheLoadersProgressAndActivates) {
    bool built = false;
    SceneLoader::RegisterScene("UiTestScene", {[&](Scene&) { built = true; },
                                               [] {
                                                   std::vector<std::string> sprites;
                                                   for (int i = 0; i < 40; ++i)
                                                       sprites.push_back("MAZ/Images/UI/icon_coins");
                                                   return sprites;
                                               }});
    GameObject* screen = scene.Instantiate("LoadingScreen");
    // Set before the first frame, so the loading screen knows its target when it starts.
    screen->GetComponent<LoadingScreen>()->sceneName = "UiTestScene";
    Ref<Text> label = screen->FindDotted<Text>("ProgressBar.Text");
    std::vector<std::string> shown;
    Frame();
    EXPECT_EQ(label->text(), "0%");
    // The frame whose bar shows 90% lets the scene activate, which replaces the loading screen at
    // the end of that frame: the recorder reads the label late in every frame.
    screen->AddComponent<LabelRecorder>()->Watch(label, &shown);
    // The loop ends once the label is destroyed along with the loading screen. The limit of 30
    // frames keeps the test finite if the new scene is never activated.
    for (int i = 0; i < 30 && label; ++i)
        Frame();
    EXPECT_TRUE(built);
    ASSERT_GE(shown.size(), 2u);
    // The last text seen is 90%, because the scene switch removes the label before a higher value
    // could be shown.
    EXPECT_EQ(shown.back(), "90%");
}

} // namespace
} // namespace maz::test
