/*
 * NPC_Component moves its object in a straight line toward a target and records the distance left,
 * while the other two components only give it orders. A beacon reacts to an NPC entering its
 * trigger and sends it on after a delay. The random walk alternates between a timed pause and a
 * run, and watches the recorded distance to know when a run is over.
 */
#include "maze/decor/NPC_Component.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/TilemapCollider2D.hpp"
#include "engine/platform/Random.hpp"
#include "engine/render/Animator.hpp"
#include "framework/utilities/Tags.hpp"
#include "maze/MazeDepth.hpp"

#include <cmath>

namespace maz {

void NPC_Component::Awake() {
    _animator = gameObject().GetComponent<Animator>();
    if (!_animator) _animator = gameObject().GetComponentInChildren<Animator>(true);
    SetState(NPCState::Idle);
}

void NPC_Component::SetState(NPCState s) {
    state = s;
    if (Animator* a = _animator.Get()) {
        a->SetBool("Walking", s == NPCState::Walking);
        a->SetBool("Running", s == NPCState::Running);
        a->SetBool("Idle", s == NPCState::Idle);
    }
}

void NPC_Component::WalkTowards(Vec3 target) {
    SetState(NPCState::Walking);
    movementTarget = target;
    _speed = walkingSpeed;
}

void NPC_Component::RunToward(Vec3 target) {
    SetState(NPCState::Running);
    movementTarget = target;
    _speed = runningSpeed;
}

void NPC_Component::Idle() {
    SetState(NPCState::Idle);
}

void NPC_Component::Update() {
    if (state == NPCState::Idle) return;
    Transform& t = gameObject().transform();
    Vec3 p = t.position();
    const bool targetLeft = movementTarget.x<p.x, targetRight = movementTarget.x> p.x;
    // Mirrors the object by negating its x scale. The flag is true after turning to a target on
    // the left and false after one on the right; a target straight above or below leaves it alone.
    if ((targetLeft && !_facingRight) || (targetRight && _facingRight)) {
        _facingRight = !_facingRight;
        Vec3 s = t.localScale();
        t.SetLocalScale({-s.x, s.y, s.z});
    }
    const float dx = movementTarget.x - p.x, dy = movementTarget.y - p.y;
    const float left = std::sqrt(dx * dx + dy * dy);
    const float step = _speed * scene().time().deltaTime;
    // Lands exactly on the target when the step would reach or pass it: at speed 20 and 0.1 s the
    // step is 2, so 1.5 units left snaps. It also keeps a zero distance out of the division below.
    if (left <= step || left <= 0) {
        p.x = movementTarget.x;
        p.y = movementTarget.y;
    } else {
        p.x += dx / left * step;
        p.y += dy / left * step;
    }
    // Depth follows the new y, so the NPC sorts correctly against scenery as it moves.
    p.z = SceneryZ(p.y);
    t.SetPosition(p);
    const float rx = movementTarget.x - p.x, ry = movementTarget.y - p.y;
    distance = std::sqrt(rx * rx + ry * ry);
}

void NPC_Component::OnTriggerEnter(GameObject& other) {
    // Only wanderers stop at a tilemap; an NPC sent by beacons keeps going.
    if (other.GetComponent<TilemapCollider2D>() && gameObject().GetComponent<RandomWalkComponent>()) Idle();
}

// --- waypoints ---

void NPC_BeaconComponent::OnTriggerEnter(GameObject& other) {
    if (!other.CompareTag(Tags::NPC)) return;
    if (auto* npc = other.GetComponent<NPC_Component>()) StartRoutine(Transition(npc));
}

Routine NPC_BeaconComponent::Transition(Ref<NPC_Component> npc) {
    if (NPC_Component* n = npc.Get()) n->Idle();
    co_await Seconds(Random::Range(transitionDelay_min, transitionDelay_max));
    // Both handles are resolved after the wait, since either object may be gone by then. Without a
    // target the NPC stays idle, as it does when transitionState is Idle.
    NPC_Component* n = npc.Get();
    GameObject* target = targetBeacon.Get();
    if (!n || !target) co_return;
    if (transitionState == NPCState::Running)
        n->RunToward(target->transform().position());
    else if (transitionState == NPCState::Walking)
        n->WalkTowards(target->transform().position());
}

// --- random walk ---

void RandomWalkComponent::Start() {
    _NPC = gameObject().GetComponent<NPC_Component>();
}

Vec3 RandomWalkComponent::ChooseTarget() {
    NPC_Component* npc = _NPC.Get();
    if (!npc) return {};
    // A random sign on a length from minStep to maxStep: with 10 and 40, each axis moves at least
    // 10 units either way.
    auto offset = [&] {
        float d = Random::Range(minStep, maxStep);
        return Random::Value() < 0.5f ? -d : d;
    };
    Transform& t = gameObject().transform();
    Vec3 local = t.localPosition();
    _target_x = local.x + offset();
    _target_y = local.y + offset();
    Vec3 world = t.position();
    Vec3 target{_target_x, _target_y, world.z};
    // The target was chosen in local coordinates but the NPC moves in world space: a parent at
    // (100, 0) turns (30, 10) into (130, 10).
    if (GameObject* parent = gameObject().parent()) {
        Vec3 o = parent->transform().position();
        target.x += o.x;
        target.y += o.y;
    }
    const Vec2 from{world.x, world.y};
    const Vec2 to{target.x - world.x, target.y - world.y};
    const float length = std::sqrt(to.x * to.x + to.y * to.y);
    float radius = 1;
    if (auto* c = gameObject().GetComponent<CircleCollider2D>()) radius = c->radius();
    // Sweeps the NPC's own circle along the whole path. When blocked, the target is about 0.14
    // units away, within the arrival distance of 1, so the walker soon pauses and picks again.
    if (length > 0 &&
        Physics2D::World().CircleCast(from, radius, {to.x / length, to.y / length}, length, layerMask))
        target = {world.x - 0.1f, world.y - 0.1f, world.z};
    return target;
}

void RandomWalkComponent::Update() {
    NPC_Component* npc = _NPC.Get();
    if (!npc) return;
    if (npc->state != NPCState::Idle) {
        // The NPC does not go idle by itself on arrival, so the run is ended here, and the cleared
        // flag makes the next pause draw a new time.
        if (npc->distance <= 1) {
            npc->Idle();
            isIdleTimerStarted = false;
        }
        return;
    }
    if (!isIdleTimerStarted) {
        countDown = Random::Range(minWaitTime, maxWaitTime);
        isIdleTimerStarted = true;
        return;
    }
    countDown -= scene().time().deltaTime;
    if (countDown > 0) return;
    isIdleTimerStarted = false;
    // Either value starts a run at runningSpeed; with Idle the timer merely starts over.
    if (RunOWalk == NPCState::Walking || RunOWalk == NPCState::Running) npc->RunToward(ChooseTarget());
}

} // namespace maz
