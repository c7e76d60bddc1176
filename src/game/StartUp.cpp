/*
 * Reads the audio switches from the preferences and picks the first screen, which it requests
 * through the command bus.
 */
#include "game/StartUp.hpp"

#include "engine/platform/Prefs.hpp"
#include "framework/legal/LegalService.hpp"
#include "framework/messaging/CommandBus.hpp"
#include "framework/screens/ScreenCommands.hpp"

namespace maz {

MusicPreference ReadMusicPreference(const PreferenceStore& prefs) {
    MusicPreference music;
    if (!prefs.HasKey("MusicOn")) return music;
    music.isMusicRunning = prefs.GetInt("MusicOn", 0);
    // A stored 1 starts the music; a stored 7 is turned into 0 with Stop, so isMusicRunning leaves
    // here as 0 or 1.
    if (music.isMusicRunning == 1) {
        music.action = MusicPreference::Action::Start;
    } else {
        music.isMusicRunning = 0;
        music.action = MusicPreference::Action::Stop;
    }
    return music;
}

bool ReadSoundEffectsPreference(const PreferenceStore& prefs) {
    return prefs.GetInt(SoundEffectsKey, 1) != 0;
}

void ShowFirstScreen(CommandBus& commandBus, const LegalService& legalService, bool showWorldMap) {
    // Consent is tested first, so showWorldMap cannot skip the legal screen.
    if (!legalService.HasConsent())
        commandBus.Dispatch(ShowLegalScreenCommand());
    else if (showWorldMap)
        commandBus.Dispatch(ShowWorldMapScreenCommand());
    else
        commandBus.Dispatch(ShowHomeScreenCommand());
}

} // namespace maz
