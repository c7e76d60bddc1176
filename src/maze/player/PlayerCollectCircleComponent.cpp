/*
 * Lays the points of a closed ellipse into the object's line renderer once, at Start.
 */
#include "maze/player/PlayerCollectCircleComponent.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/LineRenderer.hpp"

#include <cmath>

namespace maz {

void PlayerCollectCircleComponent::Start() {
    line = gameObject().GetComponent<LineRenderer>();
    CreatePoints();
}

void PlayerCollectCircleComponent::CreatePoints() {
    LineRenderer* lr = line.Get();
    if (!lr || segments <= 0) return;
    lr->useWorldSpace = false;
    // One point more than segments closes the ring: with 50 segments the step is 7.2 degrees, and
    // point 50 at 380 degrees falls on point 0 at 20.
    lr->SetPositionCount(segments + 1);
    for (int i = 0; i <= segments; ++i) {
        float a = (20.0f + static_cast<float>(i) * 360.0f / static_cast<float>(segments)) * kDegToRad;
        lr->SetPosition(i, {std::sin(a) * xradius, std::cos(a) * yradius, 0});
    }
}

} // namespace maz
