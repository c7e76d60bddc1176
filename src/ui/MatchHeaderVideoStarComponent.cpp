/*
 * Shows a star's state by swapping its sprite; the state is stored first and the image is looked
 * up on demand, so SetStarActive also works before Start.
 */
#include "ui/MatchHeaderVideoStarComponent.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Image.hpp"

namespace maz {

void MatchHeaderVideoStarComponent::SetStarActive(bool active) {
    bIsStarActive = active;
    UpdateImage();
}

void MatchHeaderVideoStarComponent::Start() {
    image = gameObject().GetComponent<Image>();
    UpdateImage();
}

void MatchHeaderVideoStarComponent::UpdateImage() {
    if (!image) image = gameObject().GetComponent<Image>();
    if (Image* img = image.Get()) img->sprite = bIsStarActive ? spriteActive : spriteInactive;
}

} // namespace maz
