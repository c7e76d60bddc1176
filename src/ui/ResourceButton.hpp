#pragma once
// A reward label for an inventory item; see CurrencyButton.
#include "engine/core/Component.hpp"

namespace maz {

class ItemDefinitionCollection;

class ResourceButton : public Component {
    MAZ_COMPONENT(ResourceButton, Component)
public:
    int amount = 0;
    int resourceId = 0;
    const ItemDefinitionCollection* resourceDefinitions = nullptr;

    void Start() override { UpdateButton(); }
    void UpdateButton();
};

} // namespace maz
