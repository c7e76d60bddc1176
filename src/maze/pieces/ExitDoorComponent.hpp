#pragma once
// The gate in front of the exit: opens on the hero's contact when activated and unlocked. Signals
// never reach it.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace maz {

class AudioSource;
class GameObject;
class MAZManager;

class ExitDoorComponent : public Component {
    MAZ_COMPONENT(ExitDoorComponent, Component)
public:
    bool isOpen = false;
    bool isActivated = true;
    Ref<GameObject> closedDoor, openedDoor;
    // The solid part that blocks the way while closed (the gate stands in the hedge line).
    Ref<GameObject> blockCollider;
    Ref<AudioSource> openSound;
    Ref<MAZManager> _MAZManager;

    void Open();
    void Close();
    void SetActivated(bool activated);
    bool IsUnlocked() const;

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(GameObject& other) override;
};

} // namespace maz
