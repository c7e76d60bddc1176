#pragma once
// A trigger plate: held down while the hero or a block stands on it. Going down sends triggerOn,
// coming up (the last occupant left) sends triggerOff.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "maze/MazeTypes.hpp"

#include <string>

namespace maz {

class AudioSource;
class ElementKeyManagerComponent;
class GameObject;
class MAZManager;
class TriggerSendComponent;

class ContactTriggerPlateComponent : public Component {
    MAZ_COMPONENT(ContactTriggerPlateComponent, Component)
public:
    SignalType signalType = SignalType::RED;
    Ref<GameObject> sprite;
    Ref<TriggerSendComponent> triggerOn;
    Ref<TriggerSendComponent> triggerOff;
    Ref<AudioSource> activateSound;
    Ref<MAZManager> _MAZManager;
    std::string signalType_String;
    Ref<ElementKeyManagerComponent> _elementKeyManagerComponent;
    bool isTriggered = false;
    int _objectCounter = 0;

    bool IsUnlocked() const;
    void ChooseSprite();

    void Start() override;
    void Update() override;
    void OnTriggerEnter(GameObject& other) override;
    void OnTriggerExit(GameObject& other) override;

private:
    static bool Counts(const GameObject& other);
    void InsertHeroKeys();
    void Press(bool withSound);
};

} // namespace maz
