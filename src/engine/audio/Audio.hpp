#pragma once
// The audio device and the switches that apply to every sound.
//
// The device opens on first use (or with Open()). When no device can be opened, or SDL's audio
// driver is "dummy" or "disk" (headless runs and CI), audio runs silent: every call is a harmless
// no-op and sources report isPlaying for their clip's length of game time (the length read from
// the file where it can be, WAV always), so game logic behaves the same with or without sound.
// The app calls Close() before SDL_Quit.
#include <string>

namespace maz::Audio {

enum class Backend { Closed, Silent, Mixer };

// Opens the device. False when it cannot (audio then runs silent). Does nothing once open.
bool Open();
// Runs silent whatever devices there are (--headless, tests).
void OpenSilent();
// Stops every sound, frees the loaded clips (held clips go silent) and closes the device.
void Close();
Backend backend(); // opens the device first if needed
bool IsSilent();

// Where clips are loaded from: "<asset root>/audio" unless set.
void SetRoot(const std::string& folder);
std::string Root();

// The music switch: off stops the music and keeps every music source quiet; on again restarts
// the music source that was last asked to play (and not stopped since). Starts on.
void SetMusicOn(bool on);
bool MusicOn();

// The sound-effects switch: off stops every effect that plays and starts none (music is apart).
// Starts on.
void SetEffectsOn(bool on);
bool EffectsOn();

// Application pause: pauses or resumes everything that is playing.
void SetPaused(bool paused);

} // namespace maz::Audio
