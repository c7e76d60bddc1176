/*
 * Compares a newly found item with the one saved as equipped and shows both side by side.
 * InitWeapon and InitArmor look up the old piece and hand both to Fill, which writes the widgets;
 * an unset ref is skipped, so a template may leave widgets out.
 */
#include "fight/ItemCollectPopUpComponent.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "maze/character/ItemKeys.hpp"

#include <string>

namespace maz {

namespace {
void Reveal(const Ref<Image>& image, bool on) {
    if (Image* i = image.Get()) i->gameObject().SetActive(on);
}
void Icon(const Ref<Image>& image, const std::string& path) {
    if (Image* i = image.Get()) i->sprite = Resources::LoadSprite(path);
}
void Write(const Ref<Text>& text, const std::string& value) {
    if (Text* t = text.Get()) t->SetText(value);
}
} // namespace

// The weapon flag picks which pair of icons is visible, damage or armour, and the title; the two
// numbers share the same text fields in both cases.
void ItemCollectPopUpComponent::Fill(const std::string& oldIcon, const std::string& newIcon,
                                     const std::string& oldItem, const std::string& newItem, int oldNumber,
                                     int newNumber, bool weapon) {
    Icon(oldItemIcon, oldIcon);
    Icon(newItemIcon, newIcon);
    Reveal(oldDamageIcon, weapon);
    Reveal(newDamageIcon, weapon);
    Reveal(oldArmorIcon, !weapon);
    Reveal(newArmorIcon, !weapon);
    Write(oldValue, std::to_string(oldNumber));
    Write(newValue, std::to_string(newNumber));
    Write(oldName, oldItem);
    Write(newName, newItem);
    Write(title, weapon ? "New weapon!" : "New armour!");
}

// Has to run before PlayerManager::WeaponCollect, which overwrites the equipped id; afterwards the
// lookup would return the new weapon and both sides would show the same one. InitArmor depends on
// the same order with ArmorCollect.
void ItemCollectPopUpComponent::InitWeapon(const WeaponDefinition& newWeapon) {
    const WeaponDefinition old = _items.GetWeapon(ItemKeys::SavedEquipped(ItemType::Weapon));
    Fill(old.menuIcon, newWeapon.menuIcon, old.itemName, newWeapon.itemName, old.damage, newWeapon.damage,
         true);
}

void ItemCollectPopUpComponent::InitArmor(const ArmorDefinition& newArmor) {
    const ArmorDefinition old =
        _items.GetArmor(newArmor.armorType, ItemKeys::SavedEquipped(newArmor.armorType));
    Fill(old.menuIcon, newArmor.menuIcon, old.itemName, newArmor.itemName, old.armor, newArmor.armor, false);
}

void ItemCollectPopUpComponent::Start() {
    Ref<ItemCollectPopUpComponent> self(this);
    WireButton(Find<Button>("Background.ButtonClose"), ButtonFeedback::Pulsed, ButtonRole::Final,
               [self] { return self && self->Close(); });
    Show();
}

bool ItemCollectPopUpComponent::Close() {
    if (_closed) return false;
    _closed = true;
    Hide();
    return true;
}

} // namespace maz
