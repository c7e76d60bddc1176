#pragma once
// Where this game's assets sit below the asset root. The app and the template registrations
// point the engine's resource loader at them.
#include "engine/resources/Resources.hpp"

namespace maz {

inline constexpr const char* GameSpriteManifest = "MAZ/sprites.json";

inline void UseGameAssets() {
    Resources::SetManifestPath(GameSpriteManifest);
}

} // namespace maz
