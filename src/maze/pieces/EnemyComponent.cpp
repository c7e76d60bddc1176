/*
 * Guards an enemy's fight and death with two flags, so repeated calls announce nothing, and builds
 * the ring whose trigger starts the fight. A started fight has to end through Die or FightOver, or
 * later touches of the ring do nothing.
 */
#include "maze/pieces/EnemyComponent.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/LineRenderer.hpp"
#include "framework/utilities/Tags.hpp"
#include "maze/HubNotifications.hpp"

#include <cmath>

namespace maz {

void EnemyComponent::StartFight() {
    if (_fighting || _dead) return;
    _fighting = true;
    HubNotifications::EnemyStartFight().Raise(gameObject());
}

void EnemyComponent::Die() {
    if (_dead) return;
    _dead = true;
    _fighting = false;
    Ref<EnemyComponent> self(this);
    HubNotifications::EnemyDeath().Raise();
    // A death listener may already have destroyed this object, so the handle is tested before any
    // member is used again.
    if (self) scene().Destroy(&gameObject());
}

void EnemyAttackCircleComponent::Start() {
    auto* line = gameObject().GetComponent<LineRenderer>();
    if (!line || segments <= 0) return;
    std::vector<Vec3> points;
    points.reserve(static_cast<size_t>(segments) + 1);
    constexpr float kDeg = 3.14159265f / 180.0f;
    // Includes i == segments, so the last point, at 380 degrees, meets the first at 20 and closes
    // the ring.
    for (int i = 0; i <= segments; ++i) {
        const float a = (20.0f + static_cast<float>(i) * 360.0f / static_cast<float>(segments)) * kDeg;
        points.push_back({std::sin(a) * xradius, std::cos(a) * yradius, 0});
    }
    line->SetPositions(std::move(points));
}

void EnemyAttackCircleComponent::OnTriggerEnter(GameObject& other) {
    if (!other.CompareTag(Tags::Player)) return;
    if (EnemyComponent* e = enemy.Get()) e->StartFight();
}

} // namespace maz
