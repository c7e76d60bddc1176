/*
 * Looks up the item's icon by id and hands the drawing to DrawRewardLabel; an unknown id draws the
 * amount alone.
 */
#include "ui/ResourceButton.hpp"

#include "framework/inventory/ItemDefinition.hpp"
#include "ui/RewardLabel.hpp"

namespace maz {

void ResourceButton::UpdateButton() {
    const ItemDefinition* def = resourceDefinitions ? resourceDefinitions->FindById(resourceId) : nullptr;
    DrawRewardLabel(gameObject(), def ? &def->image : nullptr, amount);
}

} // namespace maz
