#pragma once
// A reward label for a meta currency: its icon (child "Image", from the definitions when they hold
// the id; otherwise the template's icon stays) and its signed amount (child "Amount": "+5", "+0",
// "-3"). Redraws on its first frame.
#include "engine/core/Component.hpp"

namespace maz {

class CurrencyDefinitionCollection;

class CurrencyButton : public Component {
    MAZ_COMPONENT(CurrencyButton, Component)
public:
    int currencyId = 0;
    int amount = 0;
    const CurrencyDefinitionCollection* currencyDefinitions = nullptr;

    void Start() override { UpdateButton(); }
    void UpdateButton();
};

} // namespace maz
