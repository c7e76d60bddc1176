#pragma once
// The maze's virtual camera (tag "MAZCamera"): follows the hero with a little damping, keeps the
// view inside the level where it can, and drives the maze's rendering camera (tag "MatchCamera")
// in LateUpdate. Zooming changes orthographicSize (the lens), clamped to 70..180.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"

namespace maz {

class Camera;
class GameObject;

class MAZCamera : public Component {
    MAZ_COMPONENT(MAZCamera, Component)
public:
    static constexpr float kMinSize = 70;
    static constexpr float kMaxSize = 180;

    float orthographicSize = 110;
    float damping = 8;        // how quickly the view catches up (per second); 0 snaps
    Ref<Camera> outputCamera; // empty: the camera tagged "MatchCamera"

    void Follow(GameObject* target);
    GameObject* followTarget() const { return _follow.Get(); }
    // The world area the view should stay inside ({} frees it).
    void SetBounds(Rect bounds) { _bounds = bounds; }
    void SetOrthographicSize(float size) { orthographicSize = Clamp(size, kMinSize, kMaxSize); }
    // Jumps to the target at once (level start, teleports).
    void Snap();

    void LateUpdate() override;

private:
    Camera* Output();
    Vec2 Wanted(const Camera& cam) const;
    Ref<GameObject> _follow;
    Rect _bounds;
    bool _snap = true;
};

} // namespace maz
