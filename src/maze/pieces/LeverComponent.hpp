#pragma once
// A one-shot lever: the hero's first unlocked contact pulls it and fires every sender on its object.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "maze/MazeTypes.hpp"

#include <string>

namespace maz {

class GameObject;
class MAZManager;

class LeverComponent : public Component {
    MAZ_COMPONENT(LeverComponent, Component)
public:
    SignalType signalType = SignalType::RED;
    Ref<GameObject> sprite;
    std::string signalType_String;
    bool isTriggered = false;
    Ref<MAZManager> _MAZManager;

    bool IsUnlocked() const;
    void ChooseSprite();

    void Start() override;
    void OnTriggerEnter(GameObject& other) override;
};

} // namespace maz
