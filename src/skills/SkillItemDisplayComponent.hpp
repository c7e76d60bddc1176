#pragma once
// One equipment tile of the skill menu: the equipped item of its slot, its icon and its damage
// (weapon) or armour (the other three). It fills itself when created, from the player manager.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace maz {

class GameObject;

class SkillItemDisplayComponent : public Component {
    MAZ_COMPONENT(SkillItemDisplayComponent, Component)
public:
    enum class ItemType { Helmet = 0, Chest = 1, Gloves = 2, Weapon = 3 };
    ItemType itemType = ItemType::Weapon;

    void Start() override;

private:
    void Fill();
};

} // namespace maz
