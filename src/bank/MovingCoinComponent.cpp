/*
 * Gives a flying coin its colour's sprite; a colour outside the list leaves the picture unchanged.
 */
#include "bank/MovingCoinComponent.hpp"

#include "engine/ui/Image.hpp"

namespace maz {

void MovingCoinComponent::Init(CurrencyType currency) {
    Image* img = coinImage.Get();
    if (!img) return;
    size_t i = static_cast<size_t>(static_cast<int>(currency) - 1);
    if (i < coinSpriteList.size()) img->sprite = coinSpriteList[i];
}

} // namespace maz
