#pragma once
// The popups of a fight, made under the maze canvas by the fight manager:
// - won: the XP and coins the enemy gives; its collect button books both (the coins with the
//   bank's delayed credit, as a coin flies to its slot) and closes the fight, once however often
//   it is tapped;
// - lost: says so; its button closes the fight (the hero's health comes back);
// - surrender: asks; "Give up" ends the fight as lost, "Fight on" just closes.
#include "bank/CurrencyAmount.hpp"
#include "engine/core/Handle.hpp"
#include "ui/PopupComponent.hpp"

#include <optional>

namespace maz {

class FightManager;
class Text;
class Image;

class FightWonPopUpComponent : public PopupComponent {
    MAZ_COMPONENT(FightWonPopUpComponent, PopupComponent)
public:
    Ref<Text> xpText, coinText;
    Ref<Image> coinIcon;
    float creditDelaySeconds = 0.3f;

    void Init(int xp, const std::optional<CurrencyAmount>& reward);
    void Start() override;
    bool Collect();
    bool collected() const { return _collected; }

private:
    int _xp = 0;
    std::optional<CurrencyAmount> _reward;
    bool _collected = false;
};

class FightLostPopUpComponent : public PopupComponent {
    MAZ_COMPONENT(FightLostPopUpComponent, PopupComponent)
public:
    Ref<FightManager> fightManager;
    void Start() override;
    bool Close();

private:
    bool _closed = false;
};

class SurrenderPopUpComponent : public PopupComponent {
    MAZ_COMPONENT(SurrenderPopUpComponent, PopupComponent)
public:
    Ref<FightManager> fightManager;
    void Start() override;

private:
    bool _answered = false;
};

} // namespace maz
