#pragma once
// A tutorial's speech bubble: the bubble picture and its world-space text.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/render/TextMesh.hpp"

#include <string>

namespace maz {

class TutorialDialogComponent : public Component {
    MAZ_COMPONENT(TutorialDialogComponent, Component)
public:
    Ref<GameObject> background;
    Ref<TextMesh> text;

    void SetText(const std::string& s) {
        if (TextMesh* t = text.Get()) t->text = s;
    }
};

} // namespace maz
