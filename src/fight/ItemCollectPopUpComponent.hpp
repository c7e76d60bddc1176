#pragma once
// The popup that announces a found weapon or armour piece, created by the maze manager under the
// maze canvas before the new item is worn: the piece worn so far (read from its "Item_Equipped_"
// key, the starting piece when there is none) beside the new one, with their damage or armour.
// The new item is worn whether or not it is better. Its button ("Background.ButtonClose") slides
// it out and destroys it, once however often it is tapped.
#include "engine/core/Handle.hpp"
#include "maze/HubTargets.hpp"
#include "maze/character/CharacterItemDefinitionCollection.hpp"
#include "ui/PopupComponent.hpp"

namespace maz {

class Image;
class Text;

class ItemCollectPopUpComponent : public PopupComponent, public IMazeItemPopup {
    MAZ_COMPONENT(ItemCollectPopUpComponent, PopupComponent)
public:
    // Designer references into the template.
    Ref<Image> oldItemIcon, newItemIcon, oldDamageIcon, newDamageIcon, oldArmorIcon, newArmorIcon;
    Ref<Text> oldValue, newValue;
    Ref<Text> oldName, newName, title;

    void InitWeapon(const WeaponDefinition& newWeapon) override;
    void InitArmor(const ArmorDefinition& newArmor) override;
    void Start() override;
    // False when it already closed.
    bool Close();

private:
    void Fill(const std::string& oldIcon, const std::string& newIcon, const std::string& oldItem,
              const std::string& newItem, int oldNumber, int newNumber, bool weapon);

    CharacterItemDefinitionCollection _items;
    bool _closed = false;
};

} // namespace maz
