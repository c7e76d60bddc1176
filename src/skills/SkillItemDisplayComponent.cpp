/*
 * Fills one equipment tile a single time, at Start, by asking the player manager for the equipment
 * and picking the entry for the tile's slot; named children that do not exist are skipped.
 */
#include "skills/SkillItemDisplayComponent.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "framework/utilities/Tags.hpp"
#include "ui/PlayerStatsSource.hpp"

namespace maz {

void SkillItemDisplayComponent::Start() {
    Fill();
}

void SkillItemDisplayComponent::Fill() {
    GameObject& g = gameObject();
    const bool weapon = itemType == ItemType::Weapon;
    // Exactly one of the two symbols is shown: attack for the weapon slot, armour for the other
    // three.
    if (GameObject* a = g.FindChild("Icon_Armor")) a->SetActive(!weapon);
    if (GameObject* a = g.FindChild("Icon_Attack")) a->SetActive(weapon);
    // The equipment as the player manager tells it; an empty slot while there is no character.
    PlayerEquipment equipment;
    const PlayerStatsSource* source = FindInterfaceWithTag<PlayerStatsSource>(scene(), Tags::PlayerManager);
    const bool known = source && source->GetPlayerEquipment(equipment);
    // Refers into the local equipment object, so it is valid only within this call. Gloves are the
    // fallback branch.
    const EquippedItem& item = itemType == ItemType::Weapon   ? equipment.weapon
                               : itemType == ItemType::Helmet ? equipment.helmet
                               : itemType == ItemType::Chest  ? equipment.chest
                                                              : equipment.gloves;
    // No character or no icon path gives a null sprite, which hides the icon object below and
    // clears its image.
    SpritePtr sprite = known && !item.icon.empty() ? Resources::LoadSprite(item.icon) : nullptr;
    if (GameObject* icon = g.FindChild("Icon")) {
        icon->SetActive(sprite != nullptr);
        if (auto* image = icon->GetComponent<Image>()) image->sprite = sprite;
    }
    if (GameObject* v = g.FindChild("Value"))
        if (auto* t = v->GetComponent<Text>()) t->SetText(known ? std::to_string(item.value) : "-");
}

} // namespace maz
