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

} // namespace maz
