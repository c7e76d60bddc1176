#pragma once
// The plain steps of the GameManager's start-up routine.
//
//  1. ReadMusicPreference            6. wait for the UI, UI effect and rewarded-video managers
//  2. MessageBuses                   7. screens: GameScreenManager + SubscribeScreenCommands
//  3. GameStateStore::LoadGameState  8. LoginBonusService::Login
//  4. Services                       9. hide "SceneBackground" and the loading screen
//  5. the manager templates         10. ShowFirstScreen
namespace maz {

class CommandBus;
class LegalService;
class PreferenceStore;

struct MusicPreference {
    enum class Action { Start, Stop, Leave };
    int isMusicRunning = 1;
    Action action = Action::Leave;
};

// "MusicOn" exactly 1: play; any other stored value: stop (isMusicRunning 0); no key: running,
// the audio source left as it is.
MusicPreference ReadMusicPreference(const PreferenceStore& prefs);

// The sound-effects switch, saved under its own key: 0 mutes every effect; no key (or any other
// value) plays them.
inline constexpr const char* SoundEffectsKey = "SoundEffectsOn";
bool ReadSoundEffectsPreference(const PreferenceStore& prefs);

// The legal screen until both confirmations are stored; then the world map when `showWorldMap`
// is set, else the home screen.
void ShowFirstScreen(CommandBus& commandBus, const LegalService& legalService, bool showWorldMap);

} // namespace maz
