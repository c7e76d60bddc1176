#pragma once
// A coin (tag "Coin"): the hero's collect ring takes it and the bank gets one of its colour.
#include "bank/CurrencyType.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/resources/Resources.hpp"
#include "maze/ClassEvent.hpp"

#include <vector>

namespace maz {

class AudioSource;
class Camera;
class GameObject;

class CollectableComponent : public Component {
    MAZ_COMPONENT(CollectableComponent, Component)
public:
    static ClassEvent<CollectableComponent&>& OnCollect();

    CurrencyType currencyType = CurrencyType::GOLD;
    std::vector<SpritePtr> coins; // index colour - 1
    Ref<GameObject> coinSprite;
    Ref<GameObject> shadow;
    Ref<AudioSource> collectSound;
    Ref<Camera> _camera;
    bool _isCollected = false; // one contact only: a second one in the same step credits nothing

    void Awake() override;
    void OnTriggerEnter(GameObject& other) override;
};

} // namespace maz
