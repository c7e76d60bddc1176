/*
 * Animates and draws a row of three stars: Start looks up the child images, sets their entrance
 * tweens going and then lets Redraw choose the sprites from numStars.
 */
#include "ui/StarsComponent.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/Image.hpp"

#include <string>

namespace maz {

void StarsComponent::Start() {
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        GameObject* star = gameObject().FindChild("Star" + n);
        GameObject* flare = gameObject().FindChild("Flare" + n);
        _stars[i] = star ? star->GetComponent<Image>() : nullptr;
        _flares[i] = flare ? flare->GetComponent<Image>() : nullptr;
    }
    for (int i = 0; i < 3; ++i) {
        if (Image* flare = _flares[i].Get()) {
            // From() makes the given value the starting point, so the flare fades from 0 to the
            // alpha it already has.
            Tween::Fade(flare, 0.0f, FlareFadeSeconds).From();
            Tween::Scale(&flare->gameObject(), 0.0f, PopSeconds)
                .From()
                .SetEase(Ease::OutBounce)
                .SetDelay(PopDelays[i]);
        }
        if (Image* star = _stars[i].Get()) {
            Tween::Scale(&star->gameObject(), 0.0f, PopSeconds)
                .From()
                .SetEase(Ease::OutBounce)
                .SetDelay(PopDelays[i]);
        }
    }
    Redraw();
}

// Call it again after changing numStars. With numStars = 2, indexes 0 and 1 turn gold and index 2
// grey.
void StarsComponent::Redraw() {
    const SpritePtr gold[3] = {star1Gold, star2Gold, star3Gold};
    const SpritePtr grey[3] = {star1Grey, star2Grey, star3Grey};
    for (int i = 0; i < 3; ++i)
        if (Image* star = _stars[i].Get()) star->sprite = numStars >= i + 1 ? gold[i] : grey[i];
}

} // namespace maz
