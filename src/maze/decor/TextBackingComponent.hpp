#pragma once
// A dark pill behind a label in the maze (the hero's health and air, the reset control's words), so
// the label reads over sand, hedge and water alike. Each frame the pill is fitted around the text
// (its length estimated from the characters) and shown only while the text is.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"

namespace maz {

class SpriteRenderer;
class TextMesh;

class TextBackingComponent : public Component {
    MAZ_COMPONENT(TextBackingComponent, Component)
public:
    Ref<TextMesh> text;
    Ref<SpriteRenderer> backing; // on a child of the text's object
    float padding = 0.9f;        // each side, in ems
    float height = 1.45f;        // in ems

    // The pill's size in world units for the text as it is now.
    Vec2 FittedSize() const;

    void Start() override { Fit(); }
    void LateUpdate() override { Fit(); }

private:
    void Fit();
};

} // namespace maz
