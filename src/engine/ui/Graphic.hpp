#pragma once
// Base of the drawable UI elements (Image, Text): colour, alpha and whether the element takes
// pointer hits. Drawing goes through the element's canvas; see CanvasRenderer.
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace maz {

class Graphics;
class RectTransform;
class Canvas;
class Camera;

// Maps a UI element's local points to screen pixels (through the camera for world space).
struct UiDrawContext {
    Graphics& graphics;
    const RectTransform& rect;
    const Camera* camera = nullptr; // world-space canvases: the camera drawing them
    float pixelScale = 1;           // screen pixels per local unit (vertical)
    Vec2 ToScreen(Vec2 local) const;
    static UiDrawContext For(Graphics& graphics, const RectTransform& rect, const Camera* camera);
};

class Graphic : public Component {
    MAZ_COMPONENT(Graphic, Component)
public:
    Color color = Color::White();
    bool raycastTarget = true;

    float alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }
    // What is drawn: color times the tint of a Button using this graphic (pressed, disabled).
    Color drawColor() const;
    void SetStateTint(Color tint) { _stateTint = tint; }
    Color stateTint() const { return _stateTint; }

    RectTransform& rectTransform() const;
    Canvas* canvas() const;

    void Awake() override;
    virtual void Draw(const UiDrawContext& ctx) = 0;
    // Called for every element of a canvas before the canvas is drawn: asks ahead for the art Draw
    // needs (Resources::PrefetchPixels), so new art decodes on worker threads at once.
    virtual void PrefetchArt() {}

private:
    Color _stateTint = Color::White();
};

} // namespace maz
