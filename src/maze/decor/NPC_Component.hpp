#pragma once
// Figures that liven a maze up without taking part in its rules: an NPC (tag "NPC") walks or runs
// straight toward a target and keeps its state on arrival; waypoints (NPC_BeaconComponent) or a
// random walk (RandomWalkComponent) decide what comes next. Its animator shows "Walking",
// "Running" or "Idle".
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"

namespace maz {

class Animator;
class GameObject;
class Routine;

enum class NPCState : int { Walking = 0, Running = 1, Idle = 2 };

class NPC_Component : public Component {
    MAZ_COMPONENT(NPC_Component, Component)
public:
    float walkingSpeed = 20; // units per second
    float runningSpeed = 45;
    NPCState state = NPCState::Idle;
    Vec3 movementTarget;
    float _speed = 0;
    bool _facingRight = false;
    float distance = 0; // to movementTarget after the last move

    void WalkTowards(Vec3 target);
    void RunToward(Vec3 target);
    void Idle();

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(GameObject& other) override;

private:
    void SetState(NPCState s);
    Ref<Animator> _animator;
};

// A waypoint: an NPC entering it pauses for a random time, then walks, runs or stays.
class NPC_BeaconComponent : public Component {
    MAZ_COMPONENT(NPC_BeaconComponent, Component)
public:
    float transitionDelay_min = 0.5f;
    float transitionDelay_max = 1.5f;
    Ref<GameObject> targetBeacon;
    NPCState transitionState = NPCState::Walking;

    void OnTriggerEnter(GameObject& other) override;

private:
    Routine Transition(Ref<NPC_Component> npc);
};

// Wandering: after a random pause the NPC runs to a random point nearby, unless a wall on
// layerMask lies in the way, in which case it takes a tiny step and pauses again.
class RandomWalkComponent : public Component {
    MAZ_COMPONENT(RandomWalkComponent, Component)
public:
    NPCState RunOWalk = NPCState::Walking; // Walking or Running wander; Idle stays
    float minWaitTime = 1;
    float maxWaitTime = 3;
    uint32_t layerMask = 0;
    // How far a move reaches along each axis, units (a tile is 20).
    float minStep = 10;
    float maxStep = 40;

    Ref<NPC_Component> _NPC;
    bool isIdleTimerStarted = false;
    float countDown = 0;
    float _target_x = 0, _target_y = 0;

    void Start() override;
    void Update() override;
    // The next target from the NPC's place (exposed for tests).
    Vec3 ChooseTarget();
};

} // namespace maz
