#pragma once
// A coin icon flying between the maze (or the merge board) and its bank slot.
#include "bank/CurrencyType.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/resources/Resources.hpp"

#include <vector>

namespace maz {

class Image;

class MovingCoinComponent : public Component {
    MAZ_COMPONENT(MovingCoinComponent, Component)
public:
    Ref<Image> coinImage;
    std::vector<SpritePtr> coinSpriteList; // index colour - 1

    void Init(CurrencyType currency);
};

} // namespace maz
