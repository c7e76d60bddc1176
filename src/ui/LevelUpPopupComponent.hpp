#pragma once
// The level-up celebration: after a 1 s pause the child "Panel" pops up from nothing (1 s), rises
// by 100 units (1 s) and comes back down (1 s), all with the in-bounce ease. Its first button
// credits currency 12 and sends CollectRewardCommand, once. It appears without the slide-in and
// does not close itself.
#include "engine/core/Handle.hpp"
#include "ui/PopupComponent.hpp"

namespace maz {

class LevelUpPopupComponent : public PopupComponent {
    MAZ_COMPONENT(LevelUpPopupComponent, PopupComponent)
public:
    static constexpr int RewardCurrencyId = 12;
    static constexpr int RewardAmount = 12;

    void Start() override;
    bool OnClick();
};

} // namespace maz
