#pragma once
// A hedge door: opens on contact of the hero or a block when activated and unlocked, or when a
// lever or plate sends OPEN_DOOR to its receiver; closes only on CLOSE_DOOR.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "maze/MazeTypes.hpp"

namespace maz {

class AudioSource;
class GameObject;
class MAZManager;

class DoorComponent : public Component {
    MAZ_COMPONENT(DoorComponent, Component)
public:
    bool isOpen = false;
    bool isActivated = true;
    bool isFinalDoor = false;
    Ref<GameObject> closedDoor, openedDoor;
    // The open door's two posts, children of openedDoor: the hero walks between them, so each sorts
    // by where it stands (see ChooseSprites).
    Ref<GameObject> openedPostA, openedPostB;
    Ref<GameObject> blockCollider;
    Ref<GameObject> finalDoorAnimation, finalDoorArrow;
    Ref<AudioSource> openDoorSound;
    DoorOrientation orientation = DoorOrientation::HORIZONTAL;
    Ref<MAZManager> _MAZManager;

    void Open();
    void Close();
    void SetActivated(bool activated);
    bool IsUnlocked() const;
    void ChooseSprites();

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(GameObject& other) override;

private:
    void ApplyOpen();
};

} // namespace maz
