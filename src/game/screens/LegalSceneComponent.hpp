#pragma once
// The picture behind the legal popup. Its bounds are the extent the legal camera fits to.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"
#include "engine/resources/Resources.hpp"

namespace maz {

class SpriteRenderer;

class LegalSceneComponent : public Component {
    MAZ_COMPONENT(LegalSceneComponent, Component)
public:
    Ref<SpriteRenderer> spriteRenderer; // designer data: the renderer showing the picture
    SpritePtr background;               // its sprite, taken on the first frame

    // The corners of the picture's own bounds (z = 0); zero without a picture.
    Vec3 GetMin() const;
    Vec3 GetMax() const;

    void Start() override;
};

} // namespace maz
