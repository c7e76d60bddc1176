#pragma once
// One video star of the goal-based header: its own image shows spriteActive while the star is
// active (the video is still available), spriteInactive otherwise.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/resources/Resources.hpp"

namespace maz {

class Image;

class MatchHeaderVideoStarComponent : public Component {
    MAZ_COMPONENT(MatchHeaderVideoStarComponent, Component)
public:
    SpritePtr spriteInactive, spriteActive;

    bool IsStarActive() const { return bIsStarActive; }
    void SetStarActive(bool active);

    void Start() override;

private:
    void UpdateImage();
    bool bIsStarActive = false;
    Ref<Image> image;
};

} // namespace maz
