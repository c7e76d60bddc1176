#pragma once
// The lives counter (the Health balance).
#include "framework/currency/CurrencyId.hpp"
#include "ui/CounterPanelComponent.hpp"

namespace maz {

class HealthPanelComponent : public CounterPanelComponent {
    MAZ_COMPONENT(HealthPanelComponent, CounterPanelComponent)
protected:
    int CurrencyIdOfPanel() const override { return static_cast<int>(CurrencyId::Health); }
};

} // namespace maz
