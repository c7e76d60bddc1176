#pragma once
// The coins counter (the Coins balance). The UI manager has no template for it.
#include "framework/currency/CurrencyId.hpp"
#include "ui/CounterPanelComponent.hpp"

namespace maz {

class CoinsPanelComponent : public CounterPanelComponent {
    MAZ_COMPONENT(CoinsPanelComponent, CounterPanelComponent)
protected:
    int CurrencyIdOfPanel() const override { return static_cast<int>(CurrencyId::Coins); }
};

} // namespace maz
