#include "game/screens/WorldMapCameraComponent.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Graphics.hpp"
#include "game/screens/CameraFit.hpp"
#include "game/screens/WorldMapLevelComponent.hpp"
#include "game/screens/WorldMapSceneComponent.hpp"
#include "game/services/WorldMapDefinition.hpp"
#include "game/services/WorldMapLevel.hpp"

#include <algorithm>
#include <vector>

namespace maz {

void WorldMapCameraComponent::Start() {
    Fit();
}

void WorldMapCameraComponent::Fit() {
    _camera = gameObject().GetComponent<Camera>();
    if (WorldMapSceneComponent* map = worldMapSceneComponent.Get()) {
        sceneMin = map->GetMin();
        sceneMax = map->GetMax();
    }
    // Start from the map's lowest point: the first clamp then lifts the view to the bottom edge
    // whatever the screen's shape (a view shorter than a sector would otherwise open mid-sector).
    Vec3 p = transform().position();
    p.y = sceneMin.y;
    dragTargetPosition = p;
    FitAndMeasure();
    p.y = CameraFit::ClampY(p.y, sceneMin.y, sceneMax.y, screenWorldSize().y); // as the first frame ends
    transform().SetPosition(p);
}

std::vector<int> WorldMapCameraComponent::FirstViewSectors(const WorldMapDefinition& map,
                                                           const WorldMapLevelCollection& played) {
    std::vector<int> seen;
    if (map.sectors.empty()) return seen;
    const Float3 min = map.GetMin(), max = map.GetMax();
    const float height = 2.0f * Camera::FitWidth(max.x - min.x); // FitAndMeasure's view
    // As FocusNextLevel picks it: after the highest level played, else that one; the bottom of
    // the map when nothing is played.
    int highest = 0;
    for (const WorldMapLevel& record : played)
        if (record.level > highest && map.FindLevelDefinition(record.level)) highest = record.level;
    float y = min.y;
    const WorldMapLevelDefinition* focus = highest ? map.FindLevelDefinition(highest + 1) : nullptr;
    if (highest && !focus) focus = map.FindLevelDefinition(highest);
    if (focus)
        for (size_t i = 0; i < map.sectors.size(); ++i)
            for (const WorldMapLevelDefinition& level : map.sectors[i].levels)
                if (&level == focus) y = map.GetSectorOrigin(static_cast<int>(i)).y + level.position.y;
    y = CameraFit::ClampY(y, min.y, max.y, height);
    // Seen as the draw pass sees it: bounds that reach the view, edges included.
    for (size_t i = 0; i < map.sectors.size(); ++i) {
        const float origin = map.GetSectorOrigin(static_cast<int>(i)).y;
        if (origin + map.sectors[i].max.y >= y - height * 0.5f &&
            origin + map.sectors[i].min.y <= y + height * 0.5f)
            seen.push_back(static_cast<int>(i));
    }
    return seen;
}

bool WorldMapCameraComponent::FocusNextLevel() {
    const std::vector<WorldMapLevelComponent*> markers = scene().FindObjectsOfType<WorldMapLevelComponent>();
    if (markers.empty()) return false;
    // The level after the highest one played; the highest played when it is the last.
    int played = 0;
    for (const WorldMapLevelComponent* m : markers)
        if (m->worldMapLevel) played = std::max(played, m->level);
    if (played == 0) return true; // a first launch: the bottom of the map
    const WorldMapLevelComponent* focus = nullptr;
    for (const WorldMapLevelComponent* m : markers) {
        if (m->level == played + 1) focus = m;
        if (m->level == played && !focus) focus = m;
    }
    if (!focus) return true;
    Vec3 p = transform().position();
    p.y = OpeningY(focus->transform().position().y);
    transform().SetPosition(p);
    dragTargetPosition = p;
    return true;
}

float WorldMapCameraComponent::OpeningY(float levelY) const {
    return ClampedY(levelY);
}

float WorldMapCameraComponent::TopCoverUnits() const {
    if (!coveredAtTop || Screen::Height() <= 0) return 0.0f;
    return std::max(0.0f, coveredAtTop()) * screenWorldSize().y / static_cast<float>(Screen::Height());
}

float WorldMapCameraComponent::ClampedY(float y) const {
    return CameraFit::ClampY(y, sceneMin.y, sceneMax.y + TopCoverUnits(), screenWorldSize().y);
}

void WorldMapCameraComponent::Update() {
    FitAndMeasure();
    if (!_focused) _focused = FocusNextLevel();
    Drag();
    MoveTowardTarget();
}

void WorldMapCameraComponent::FitAndMeasure() {
    Camera* camera = _camera.Get();
    if (!camera) return;
    CameraFit::FitWidth(*camera, sceneWidth());
    CameraFit::ScreenWorldBounds(*camera, screenWorldMin, screenWorldMax);
}

void WorldMapCameraComponent::Drag() {
    const Vec3 pointer{0, Input::mousePosition().y, 0};
    if (inputBlocked && inputBlocked()) {
        // Under a popup the map stays put, and a press made there never drags it.
        if (Input::GetMouseButtonDown(0) || Input::GetMouseButton(0)) _dragIgnored = true;
        dragging = false;
        return;
    }
    if (_dragIgnored && !Input::GetMouseButtonDown(0)) {
        if (!Input::GetMouseButton(0)) _dragIgnored = false;
        return;
    }
    _dragIgnored = false;
    if (Input::GetMouseButtonDown(0)) {
        dragStart = dragMove = pointer;
        dragDelta = {};
        dragging = true;
        dragStartPosition = transform().position();
    } else if (Input::GetMouseButtonUp(0)) {
        dragging = false;
    } else if (Input::GetMouseButton(0)) {
        dragMove = pointer;
        dragDelta = dragMove - dragStart;
        dragTargetPosition = dragStartPosition - dragDelta * DragUnitsPerPixel;
    }
}

void WorldMapCameraComponent::MoveTowardTarget() {
    const float t = Clamp01(scene().time().deltaTime);
    const Vec3 current = transform().position();
    Vec3 next = current + (dragTargetPosition - current) * t;
    next.y = ClampedY(next.y);
    transform().SetPosition(next);
}

} // namespace maz
