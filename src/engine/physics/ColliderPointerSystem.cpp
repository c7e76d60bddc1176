/*
 * Turns mouse button 0 into press, drag and release callbacks, with _pressed carrying the chosen
 * object from one frame to the next. While it is set and no new press starts, a frame either drags
 * or releases. A release repeats the hit test and compares the result with the remembered object.
 * Callbacks may destroy or disable things, so handles are checked again between calls.
 */
#include "engine/physics/ColliderPointerSystem.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/render/Camera.hpp"

#include <algorithm>
#include <vector>

namespace maz {

namespace {

// Works on a snapshot of handles, since a callback may add or remove components. Each handle is
// checked just before its call, so a component disabled by an earlier one is skipped.
template <class F>
void ToEnabled(GameObject& g, F f) {
    std::vector<Ref<Component>> targets;
    targets.reserve(g.componentCount());
    for (size_t i = 0; i < g.componentCount(); ++i)
        targets.emplace_back(g.componentAt(i));
    for (const Ref<Component>& r : targets)
        if (Component* c = r.Get(); c && c->isActiveAndEnabled()) f(*c);
}

} // namespace

GameObject* ColliderPointerSystem::HitTest(Vec2 screenPoint) {
    std::vector<Camera*> cams;
    for (Camera* c : scene().FindObjectsOfType<Camera>())
        if (c->isActiveAndEnabled()) cams.push_back(c);
    if (cams.empty()) return nullptr;
    Camera* current = Camera::Current();
    std::stable_sort(cams.begin(), cams.end(), [current](Camera* a, Camera* b) {
        if (a->depth != b->depth) return a->depth > b->depth;
        return a == current && b != current;
    });
    PhysicsWorld& world = scene().System<PhysicsWorld>();
    for (Camera* cam : cams) {
        Vec3 p = cam->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
        float camZ = cam->transform().position().z;
        GameObject* best = nullptr;
        float bestZ = 0;
        for (Collider2D* c : world.OverlapPointAll(p.xy(), cam->cullingMask)) {
            float z = c->transform().position().z;
            // With the camera at z -10, a collider at -12 is skipped and one at 0 beats one at 3.
            if (z < camZ) continue; // behind the camera
            if (!best || z < bestZ) {
                best = &c->gameObject();
                bestZ = z;
            }
        }
        if (best) return best;
    }
    return nullptr;
}

void ColliderPointerSystem::Release(bool overIt) {
    GameObject* g = _pressed.Get();
    // Cleared before the callbacks run, so pressed() is already null inside them.
    _pressed.Reset();
    if (!g) return;
    Ref<GameObject> keep(g);
    ToEnabled(*g, [](Component& c) { c.OnPointerUp(); });
    // OnPointerUp may have destroyed the object, so the handle is tested again.
    if (overIt && keep) ToEnabled(*keep, [](Component& c) { c.OnPointerUpAsButton(); });
}

void ColliderPointerSystem::PointerEvents() {
    const bool down = Input::GetMouseButtonDown(0);
    const bool held = Input::GetMouseButton(0);
    const bool up = Input::GetMouseButtonUp(0);
    const Vec2 pointer = Input::mousePosition();

    if (_pressed && !down) {
        if (held && !up) {
            ToEnabled(*_pressed, [](Component& c) { c.OnPointerDrag(); });
        } else {
            GameObject* pressedObj = _pressed.Get();
            Release(HitTest(pointer) == pressedObj);
        }
        return;
    }
    if (!down) {
        _pressed.Reset();
        return;
    }
    if (_pressed) Release(false); // its release was never seen
    GameObject* hit = HitTest(pointer);
    if (!hit) return;
    _pressed = Ref<GameObject>(hit);
    ToEnabled(*hit, [](Component& c) { c.OnPointerDown(); });
    // OnPointerDown may have destroyed the object, hence the second test of _pressed.
    if (_pressed && (up || !held)) Release(HitTest(pointer) == _pressed.Get()); // a tap within one frame
}

} // namespace maz
