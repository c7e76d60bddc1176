#pragma once
// Starts the intro: on its first frame it instantiates IntroTemplate under the maze canvas (the
// object tagged "MAZCanvas"; at the top of the scene without one) and shows the first page.
#include "engine/core/Component.hpp"

#include <string>

namespace maz {

class IntroShowComponent : public Component {
    MAZ_COMPONENT(IntroShowComponent, Component)
public:
    std::string IntroTemplate = "Intro";

    void Start() override;
};

} // namespace maz
