#pragma once
// Asset files built into the program: the designer data as it shipped with this build. The game
// reads the files on disk; a missing or broken one falls back to its built-in copy.
#include <string_view>

namespace maz {

// The built-in copy of a resource file ("MAZ/Data/worldmap.json"); empty when none is built in.
std::string_view EmbeddedAsset(std::string_view resourcePath);

} // namespace maz
