/*
 * Looks up the definition for the id and hands its image, or null without one, to the shared label
 * drawing.
 */
#include "ui/CurrencyButton.hpp"

#include "framework/currency/CurrencyDefinition.hpp"
#include "ui/RewardLabel.hpp"

namespace maz {

void CurrencyButton::UpdateButton() {
    const CurrencyDefinition* def = currencyDefinitions ? currencyDefinitions->FindById(currencyId) : nullptr;
    DrawRewardLabel(gameObject(), def ? &def->image : nullptr, amount);
}

} // namespace maz
