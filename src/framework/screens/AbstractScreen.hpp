#pragma once
// A full screen of the game (legal, home, world map, match). Not a scene object: Show builds its
// scene objects, camera and panels, Hide tears them down.
#include "framework/screens/AbstractScreenParameters.hpp"

namespace maz {

class AbstractScreen {
public:
    virtual ~AbstractScreen() = default;
    // `parameters` may be null and lives only for the call.
    virtual void Show(const AbstractScreenParameters* parameters) = 0;
    // Every frame while the screen is current.
    virtual void Update() = 0;
    virtual void Hide() = 0;
};

} // namespace maz
