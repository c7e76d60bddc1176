#pragma once
// One of a pair of portals of one colour (tag "Portal"). A traveller (the hero or a block) that
// stays 1.5 s in an active, unlocked portal is announced; the maze manager moves it to the partner.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "maze/ClassEvent.hpp"
#include "maze/MazeTypes.hpp"

#include <string>

namespace maz {

class AudioSource;
class GameObject;
class PortalBlockerComponent;
class PortalTimeBarComponent;

class PortalComponent : public Component {
    MAZ_COMPONENT(PortalComponent, Component)
public:
    // (transported object, this portal's object)
    static ClassEvent<GameObject&, GameObject&>& OnObjectEnter();
    // A traveller carries a PlayerComponent or a BlockComponent.
    static bool IsTraveller(const GameObject& g);

    SignalType signalType = SignalType::RED;
    bool isActive = true;
    Ref<AudioSource> portalSound;
    bool portalStarted = false;
    Ref<GameObject> glow;
    Ref<PortalBlockerComponent> isBlockedZone;
    int objectCounter = 0;
    float timeRemaining = 1.5f;
    bool isTimerStarted = false;
    Ref<GameObject> portalObject;
    Ref<PortalTimeBarComponent> timeBar;
    float _countDownBase = 1.5f;
    std::string portalAnimation = "Maze/PortalSwirl";
    bool _isPortalAnimationStarted = false;

    void SetActive(bool active);
    void ReceiveObject(GameObject& target);
    bool IsUnlocked() const;

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(GameObject& other) override;
    void OnTriggerExit(GameObject& other) override;

private:
    void StartGlow();
    void ResetPortal();
    void SpawnAnimation();
};

} // namespace maz
