/*
 * Each frame shifts x by speed times deltaTime; the sign of speed decides which edge wraps the
 * cloud.
 */
#include "game/screens/WorldMapCloudComponent.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"

namespace maz {

void WorldMapCloudComponent::Update() {
    Vec3 p = transform().position();
    p.x += speed * scene().time().deltaTime;
    if (p.x < minX && speed < 0)
        p.x = maxX;
    else if (p.x > maxX && speed > 0)
        p.x = minX;
    transform().SetPosition(p);
}

} // namespace maz
