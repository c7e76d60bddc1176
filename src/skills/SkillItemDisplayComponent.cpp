#include "skills/SkillItemDisplayComponent.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "framework/utilities/Tags.hpp"

namespace maz {

void SkillItemDisplayComponent::Start() {
    Fill();
}

void SkillItemDisplayComponent::Fill() {
    GameObject& g = gameObject();
    const bool weapon = itemType == ItemType::Weapon;
    if (GameObject* a = g.FindChild("Icon_Armor")) a->SetActive(!weapon);
    if (GameObject* a = g.FindChild("Icon_Attack")) a->SetActive(weapon);
    // Until the player manager tells the equipment the tile shows its empty slot.
    if (GameObject* icon = g.FindChild("Icon")) icon->SetActive(false);
    if (GameObject* v = g.FindChild("Value"))
        if (auto* t = v->GetComponent<Text>()) t->SetText("-");
}

} // namespace maz
