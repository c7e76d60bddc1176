#pragma once
// The three-star rating of a won level. On its first frame the three flares fade in over 3 s,
// each star and its flare pop up from scale 0 (0.2 s, out-bounce) one after the other (at 1.0,
// 1.3 and 1.6 s), and star k shows gold when numStars >= k, grey otherwise.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/resources/Resources.hpp"

#include <array>

namespace maz {

class Image;

class StarsComponent : public Component {
    MAZ_COMPONENT(StarsComponent, Component)
public:
    static constexpr float FlareFadeSeconds = 3.0f;
    static constexpr float PopSeconds = 0.2f;
    static constexpr std::array<float, 3> PopDelays{1.0f, 1.3f, 1.6f};

    SpritePtr star1Grey, star2Grey, star3Grey, star1Gold, star2Gold, star3Gold;
    int numStars = 0; // set by the owner before the first frame

    void Start() override;
    // Shows the gold or grey sprite on each star by numStars.
    void Redraw();

private:
    std::array<Ref<Image>, 3> _stars;
    std::array<Ref<Image>, 3> _flares;
};

} // namespace maz
