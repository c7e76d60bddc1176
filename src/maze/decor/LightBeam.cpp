/*
 * An active beam is traced anew each frame by raycasts, and the points it meets go to the line
 * renderer. A receiver is only flagged by the trace; it turns that flag into its lit state in its
 * own Update and clears it, so it must be hit again to stay lit.
 */
#include "maze/decor/LightBeam.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/platform/Log.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/SpriteRenderer.hpp"

#include <cmath>

namespace maz {

namespace {
constexpr float kPi = 3.14159265f;
// The object's up direction from its z rotation in degrees: 0 gives (0, 1), 90 gives (-1, 0).
Vec2 Up(const GameObject& g) {
    const float a = g.transform().rotationZ() * kPi / 180.0f;
    return {-std::sin(a), std::cos(a)};
}
} // namespace

void BeamScript::Awake() {
    _lr = gameObject().GetComponent<LineRenderer>();
    // A mask of 0 means unset. Walls are included so that they stop the beam.
    if (layerMask == 0) layerMask = LayerBit(kWallLayer) | LayerBit(mirrorLayer) | LayerBit(receiverLayer);
}

void BeamScript::Update() {
    if (isActive) Trace();
}

void BeamScript::Trace() {
    beamCounter = 0;
    const Vec3 p = gameObject().transform().position();
    std::vector<Vec3> points{{p.x, p.y, 0}};
    TraceFrom({p.x, p.y}, Up(gameObject()), points);
    if (LineRenderer* lr = _lr.Get()) {
        lr->useWorldSpace = true;
        lr->SetPositions(std::move(points));
    }
}

void BeamScript::TraceFrom(Vec2 from, Vec2 direction, std::vector<Vec3>& points) {
    RaycastHit2D hit =
        Physics2D::World().Raycast(from, direction, std::numeric_limits<float>::infinity(), layerMask);
    if (!hit) {
        points.push_back({from.x + kMissLength * direction.x, from.y + kMissLength * direction.y, 0});
        return;
    }
    points.push_back({hit.point.x, hit.point.y, 0});
    const int layer = hit.object ? hit.object->layer() : -1;
    if (layer == receiverLayer)
        if (auto* r = hit.object->GetComponent<ReceiverScript>()) r->signalReceived = true;
    // At the limit the hit point is still drawn but the beam ends there: a limit of 8 allows nine
    // segments. This also ends the recursion between facing mirrors.
    if (layer == mirrorLayer && beamCounter < anz_maxBeam) {
        ++beamCounter;
        // Mirrors the direction about the normal: (1, 0) on normal (-1, 0) has d = -1 and returns
        // as (-1, 0).
        const float d = direction.x * hit.normal.x + direction.y * hit.normal.y;
        reflection = {direction.x - 2 * d * hit.normal.x, direction.y - 2 * d * hit.normal.y};
        // Starts slightly off the surface so that the next ray does not hit the same mirror at
        // once.
        TraceFrom({hit.point.x + 0.01f * hit.normal.x, hit.point.y + 0.01f * hit.normal.y}, reflection,
                  points);
    }
}

void EmitterScript::Start() {
    GameObject* g = scene().Instantiate(beamTemplate, &gameObject());
    if (!g) return;
    float half = 0;
    // Half the sprite's height puts the beam's origin at the emitter's top edge.
    if (auto* sr = gameObject().GetComponent<SpriteRenderer>())
        if (sr->sprite) half = sr->sprite->SizeUnits().y / 2;
    g->transform().SetLocalPosition({0, half, 0});
    beam = g->GetComponent<BeamScript>();
    if (BeamScript* b = beam.Get()) {
        b->anz_maxBeam = maxReflections;
        b->isActive = true;
        b->Trace();
    }
}

void ReceiverScript::Update() {
    if (signalReceived != isActive) Log::Info(signalReceived ? "Receiver Active" : "Receiver OFF");
    isActive = signalReceived;
    // Cleared after use, so the receiver goes dark once no beam reaches it.
    signalReceived = false;
    if (GameObject* lit = litPicture.Get()) lit->SetActive(isActive);
}

} // namespace maz
