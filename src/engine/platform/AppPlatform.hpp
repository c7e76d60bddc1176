#pragma once
// The few things the program shell needs from the platform layer under it (SDL): starting and
// stopping it, the default preference file, a monotonic clock for windowed frame times.
#include <cstdint>
#include <string>

namespace maz::AppPlatform {

// Starts video and events, and audio when the machine has it (a failure there is only logged).
// Headless runs use SDL's dummy video and audio drivers unless SDL_VIDEODRIVER or
// SDL_AUDIODRIVER is already set. False (logged) when SDL cannot start.
bool Init(bool headless);
void Shutdown();
bool AudioAvailable();

// The platform's preference folder for MAZ + "prefs.json"; "prefs.json" when there is none.
std::string DefaultPrefsPath();

// Seconds from a monotonic clock (only differences mean anything).
double Seconds();
// A seed that differs from run to run (for runs without --seed).
uint64_t RunSeed();

} // namespace maz::AppPlatform
