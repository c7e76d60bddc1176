#pragma once
// Plays one map without the screens around it: `maz --level FILE` until the match screen exists,
// and tests. Builds the maze camera ("MatchCamera") with its virtual camera ("MAZCamera"), the
// "MAZCanvas" UI canvas with a small header, the level host (which makes the hub, the bank and the
// bank display) and a stand-in match, then starts the map. Registers the maze templates itself.
#include <string>

namespace maz {

class Scene;

void BuildMazeSandbox(Scene& scene, const std::string& levelPath);

} // namespace maz
