#pragma once
#include <string>

namespace maz {

// Designer data of the match: the templates of its scene (carrying a MatchSceneComponent, in the
// game a MatchScene_MAZ) and of its camera (carrying a Camera).
struct MatchSceneDefinition {
    std::string matchSceneTemplate = "MatchScene";
    std::string matchCameraTemplate = "MatchCamera";
};

} // namespace maz
