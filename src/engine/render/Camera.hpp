#pragma once
// Orthographic cameras. Several may draw at once, in depth order (lower first); each has a culling
// mask of layers and a clear mode. One camera is "current" (the main camera): MakeCurrent() picks
// it; it is drawn at the top of its depth tier.
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

#include <cstdint>
#include <vector>

namespace maz {

enum class CameraClear { SolidColor, DepthOnly, Nothing };

class Camera : public Component {
    MAZ_COMPONENT(Camera, Component)
public:
    float orthographicSize = 5; // half the visible height, world units
    float depth = 0;
    uint32_t cullingMask = 0xffffffffu;
    CameraClear clearFlags = CameraClear::SolidColor;
    Color backgroundColor = Color::Hex(0x2b3a4a);

    float aspect() const;  // screen width / height
    Vec2 ViewSize() const; // full visible width and height in world units
    // Screen pixels (origin bottom-left) <-> world. The screen point's z is the distance in front of
    // the camera; the world point's z is the camera's z plus that distance.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // The same for a screen of another size (the renderer draws to its own target's size).
    Vec3 ScreenToWorldPoint(Vec3 screen, Vec2 screenSize) const;
    Vec3 WorldToScreenPoint(Vec3 world, Vec2 screenSize) const;
    Vec2 ViewSize(Vec2 screenSize) const;
    // Screen pixels per world unit.
    float PixelsPerUnit() const;
    // The visible world area (x/y), for culling.
    Rect WorldRect() const;
    Rect WorldRect(Vec2 screenSize) const;

    // The orthographic size that shows worldWidth units across the screen's width:
    // worldWidth / W * 0.5 * H (20 units on 1080x1920 give 17.78).
    static float FitWidth(float worldWidth);

    // The current camera drawn last within its depth and used by the game as the main camera.
    // MakeCurrent() sets it; while none was set, or it was destroyed, disabled or deactivated, the
    // first enabled camera on an active object (creation order) of the current scene stands in.
    void MakeCurrent();
    static Camera* Current();
    bool isCurrent() const;

    // The enabled cameras on active objects in the order they draw: by depth, the current one last
    // within its depth, then creation order. The last one is on top (pointer picking walks it
    // backwards).
    static std::vector<Camera*> AllInDrawOrder(const Scene& scene);

    void OnDestroy() override;
};

} // namespace maz
