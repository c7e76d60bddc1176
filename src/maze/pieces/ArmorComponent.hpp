#pragma once
// A armour piece lying in a maze level (piece class "Armor", see docs/levels.md). Found once per
// installation: when its "_IsCollected" key holds 1 the pick-up is gone as its level loads. The
// hero takes it on first contact and the class-wide OnCollect carries its definition to the hub.
#include "engine/core/Component.hpp"
#include "maze/ClassEvent.hpp"
#include "maze/character/CharacterDefinitions.hpp"

namespace maz {

class GameObject;

class ArmorComponent : public Component {
    MAZ_COMPONENT(ArmorComponent, Component)
public:
    static ClassEvent<const ArmorDefinition&>& OnCollect();

    ArmorDefinition armorDefinition; // set by the designer (the level's item id)
    bool _isCollected = false;       // one contact only

    void Awake() override;
    void OnTriggerEnter(GameObject& other) override;
};

} // namespace maz
