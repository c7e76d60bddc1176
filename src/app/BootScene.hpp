#pragma once
#include <string>

namespace maz {

class Scene;
struct PlatformSdks;

struct BootOptions {
    PlatformSdks* sdks = nullptr; // owned by the program
    std::string levelOverride;    // --level FILE: the level of the next match
};

// Registers every template and builds the objects the game finds by name or tag from the start:
// "GameManager" (with its music), "Main Camera", the fight, dungeon and daily-mission managers,
// the maze host, "MAZCanvas", the merge and dungeon cameras and the start-up background.
void BuildBootScene(Scene& scene, const BootOptions& options);

// Registers the scenes the program loads by name: "Loading" (the first, with the loading screen)
// and "Game" (the boot scene above, once the sprites are loaded).
void RegisterGameScenes(const BootOptions& options);

} // namespace maz
