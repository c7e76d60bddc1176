/*
 * Converts between screen pixels and world units for an orthographic view, and decides which
 * camera is the main one and in which order cameras draw. The conversions rest on ViewSize, so
 * they agree with each other; overloads without a size use the current Screen. The main camera is
 * a shared static reference that Current reads and falls back from.
 */
#include "engine/render/Camera.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Graphics.hpp"

#include <algorithm>

namespace maz {

namespace {

Ref<Camera>& CurrentSlot() {
    static Ref<Camera> slot;
    return slot;
}

Vec2 ScreenSize() {
    return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

} // namespace

float Camera::aspect() const {
    return Screen::Height() > 0 ? static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height())
                                : 1.0f;
}

// Height is fixed by orthographicSize and width follows the aspect: size 5 on 1080x1920 shows
// 5.625 x 10 units. A zero height counts as aspect 1.
Vec2 Camera::ViewSize(Vec2 screenSize) const {
    float a = screenSize.y > 0 ? screenSize.x / screenSize.y : 1.0f;
    return {2.0f * orthographicSize * a, 2.0f * orthographicSize};
}

Vec2 Camera::ViewSize() const {
    return ViewSize(ScreenSize());
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen, Vec2 screenSize) const {
    const Vec3 cam = transform().position();
    const Vec2 view = ViewSize(screenSize);
    // u and v run from -0.5 to 0.5 across the screen, with 0 at the camera. In the 5.625-unit view
    // above, pixel 1080 of 1080 lies 2.8125 units right of it.
    float u = screenSize.x > 0 ? screen.x / screenSize.x - 0.5f : 0.0f;
    float v = screenSize.y > 0 ? screen.y / screenSize.y - 0.5f : 0.0f;
    return {cam.x + u * view.x, cam.y + v * view.y, cam.z + screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world, Vec2 screenSize) const {
    const Vec3 cam = transform().position();
    const Vec2 view = ViewSize(screenSize);
    // An empty view would divide by zero, so the point lands in the middle of the screen instead.
    float u = view.x != 0 ? (world.x - cam.x) / view.x + 0.5f : 0.5f;
    float v = view.y != 0 ? (world.y - cam.y) / view.y + 0.5f : 0.5f;
    return {u * screenSize.x, v * screenSize.y, world.z - cam.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ScreenToWorldPoint(screen, ScreenSize());
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return WorldToScreenPoint(world, ScreenSize());
}

float Camera::PixelsPerUnit() const {
    return orthographicSize > 0 ? static_cast<float>(Screen::Height()) / (2.0f * orthographicSize) : 0.0f;
}

Rect Camera::WorldRect(Vec2 screenSize) const {
    const Vec3 cam = transform().position();
    const Vec2 view = ViewSize(screenSize);
    return {cam.x - view.x * 0.5f, cam.y - view.y * 0.5f, view.x, view.y};
}

Rect Camera::WorldRect() const {
    return WorldRect(ScreenSize());
}

float Camera::FitWidth(float worldWidth) {
    return Screen::Width() > 0 ? worldWidth / static_cast<float>(Screen::Width()) * 0.5f *
                                     static_cast<float>(Screen::Height())
                               : 0.0f;
}

void Camera::MakeCurrent() {
    CurrentSlot() = Ref<Camera>(this);
}

Camera* Camera::Current() {
    if (Camera* c = CurrentSlot().Get(); c && c->isActiveAndEnabled()) return c;
    Scene* scene = Scene::Current();
    if (!scene) return nullptr;
    for (Component* comp : scene->AllComponentsOfType(Camera::StaticType())) {
        auto* cam = static_cast<Camera*>(comp);
        if (cam->isActiveAndEnabled() && !cam->gameObject().IsPendingDestroy()) return cam;
    }
    return nullptr;
}

std::vector<Camera*> Camera::AllInDrawOrder(const Scene& scene) {
    std::vector<Camera*> cameras;
    for (Component* c : scene.AllComponentsOfType(Camera::StaticType()))
        if (c->isActiveAndEnabled()) cameras.push_back(static_cast<Camera*>(c));
    // Looked up once, as the comparison must give the same answers throughout the sort.
    Camera* current = Current();
    std::stable_sort(cameras.begin(), cameras.end(), [current](const Camera* a, const Camera* b) {
        if (a->depth != b->depth) return a->depth < b->depth;
        // False sorts before true, which puts the current camera last among equals. Cameras A, B,
        // C with depths 0, 1, 0 and A current draw as C, A, B.
        return (a == current) < (b == current);
    });
    return cameras;
}

bool Camera::isCurrent() const {
    return Current() == this;
}

void Camera::OnDestroy() {
    // Clears the slot only if it holds this camera, so destroying another one leaves the choice
    // alone.
    if (CurrentSlot().Get() == this) CurrentSlot().Reset();
}

} // namespace maz
