/*
 * Each LateUpdate clamps the zoom, works out the wanted centre, eases its own transform towards
 * it, then copies zoom and position to the rendering camera; both keep their own z.
 */
#include "maze/MAZCamera.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Camera.hpp"
#include "framework/utilities/Tags.hpp"

#include <cmath>

namespace maz {

void MAZCamera::Follow(GameObject* target) {
    _follow = target;
    _snap = true;
}

void MAZCamera::Snap() {
    _snap = true;
}

Camera* MAZCamera::Output() {
    if (!outputCamera)
        if (GameObject* g = scene().FindWithTag(Tags::MatchCamera)) outputCamera = g->GetComponent<Camera>();
    return outputCamera.Get();
}

Vec2 MAZCamera::Wanted(const Camera& cam) const {
    Vec2 p = transform().position().xy();
    if (GameObject* t = _follow.Get()) p = t->transform().position().xy();
    if (_bounds.w > 0 && _bounds.h > 0) {
        Vec2 half = cam.ViewSize() * 0.5f;
        auto keep = [](float v, float lo, float size, float halfView) {
            // Clamping would have crossed limits here: lo 0, size 100 and half view 60 give 60 and
            // 40, so the middle, 50, is used.
            if (size <= 2 * halfView) return lo + size * 0.5f; // narrower than the view: centre it
            return Clamp(v, lo + halfView, lo + size - halfView);
        };
        p.x = keep(p.x, _bounds.x, _bounds.w, half.x);
        p.y = keep(p.y, _bounds.y, _bounds.h, half.y);
    }
    return p;
}

void MAZCamera::LateUpdate() {
    Camera* cam = Output();
    if (!cam) return;
    orthographicSize = Clamp(orthographicSize, kMinSize, kMaxSize);
    cam->orthographicSize = orthographicSize;
    Vec2 want = Wanted(*cam);
    Vec3 here = transform().position();
    Vec2 at = want;
    if (!_snap && damping > 0) {
        // Exponential easing keeps the pace independent of frame rate: damping 8 at 1/60 s covers
        // about 12% of the gap.
        float k = 1.0f - std::exp(-damping * scene().time().deltaTime);
        at = here.xy() + (want - here.xy()) * k;
    }
    // Without a target a pending snap is kept.
    if (_follow) _snap = false;
    transform().SetPosition({at.x, at.y, here.z});
    Vec3 c = cam->transform().position();
    cam->transform().SetPosition({at.x, at.y, c.z});
}

} // namespace maz
