#pragma once
// The settings popup: four check boxes for the cloud services, analytics, the social SDK and the
// music switch. Each box shows and stores its data-protection switch; the music box also flips
// the music and its "MusicOn" preference. The close button (at once) clears the GameManager's
// isOptionPopUpOpen. A fifth box, beside the music's, switches the sound effects and saves them
// under their own key ("SoundEffectsOn", 1 or 0).
#include "engine/core/Handle.hpp"
#include "framework/dataprotection/DataProtectionSetting.hpp"
#include "ui/PopupComponent.hpp"

namespace maz {

class Button;
class CheckButton;

class SettingsPopupComponent : public PopupComponent {
    MAZ_COMPONENT(SettingsPopupComponent, PopupComponent)
public:
    static constexpr const char* MusicKey = "MusicOn";

    void Start() override;

    bool OnClickClose();
    void OnCheckedCloudServices();
    void OnCheckedAnalytics();
    void OnCheckedSocialSDK();
    void OnCheckedMusic();
    void OnCheckedSoundEffects();

private:
    void Store(DataProtectionServiceId id, const Ref<CheckButton>& button);

    Ref<Button> buttonClose;
    Ref<CheckButton> buttonCloudServices, buttonAnalytics, buttonSocialSDK, buttonMusic, buttonSoundEffects;
};

} // namespace maz
