#pragma once
// A tab that leads to another screen (the world map's way home and the home screen's way back):
// a click on the button of its object sends that screen's show command.
#include "engine/core/Component.hpp"
#include "framework/screens/ScreenId.hpp"

namespace maz {

class CommandBus;

class ScreenTabComponent : public Component {
    MAZ_COMPONENT(ScreenTabComponent, Component)
public:
    ScreenId target = ScreenId::WorldMap; // Home or WorldMap
    CommandBus* commandBus = nullptr;     // the GameManager's when not set

    // Sends the show command of the target screen.
    void Open();

    void Start() override;
};

} // namespace maz
