/*
 * Draws an icon and an amount into a label's children, skipping a child or component that is
 * absent.
 */
#include "ui/RewardLabel.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/platform/Format.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace maz {

void DrawRewardLabel(GameObject& label, const std::string* iconPath, int amount) {
    // A null path keeps the sprite the label already has, so callers can pass null for an unknown
    // definition.
    if (iconPath) {
        if (GameObject* icon = label.FindChild("Image"))
            if (Image* image = icon->GetComponent<Image>()) image->sprite = Resources::LoadSprite(*iconPath);
    }
    if (GameObject* amountObj = label.FindChild("Amount"))
        if (Text* text = amountObj->GetComponent<Text>()) text->SetText(Format::Signed(amount));
}

} // namespace maz
