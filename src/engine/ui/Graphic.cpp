/*
 * Ties a drawable element to its rect and event system on Awake, and supplies the tinted colour
 * and the local-to-screen mapping that drawing uses.
 */
#include "engine/ui/Graphic.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"

namespace maz {

Vec2 UiDrawContext::ToScreen(Vec2 local) const {
    Vec3 w = rect.transform().TransformPoint({local, 0});
    // Without a camera, world positions already are screen pixels.
    return camera ? camera->WorldToScreenPoint(w).xy() : w.xy();
}

UiDrawContext UiDrawContext::For(Graphics& graphics, const RectTransform& rect, const Camera* camera) {
    UiDrawContext ctx{graphics, rect, camera, 1};
    ctx.pixelScale = rect.pixelScale(camera);
    return ctx;
}

Color Graphic::drawColor() const {
    // Channels multiply, so a color alpha of 0.8 under a tint alpha of 0.5 draws at 0.4.
    return {color.r * _stateTint.r, color.g * _stateTint.g, color.b * _stateTint.b, color.a * _stateTint.a};
}

RectTransform& Graphic::rectTransform() const {
    return RectOf(gameObject());
}

Canvas* Graphic::canvas() const {
    return gameObject().GetComponentInParent<Canvas>();
}

void Graphic::Awake() {
    RectOf(gameObject());
    scene().System<EventSystem>();
}

} // namespace maz
