#pragma once
// A one-shot effect (poof, portal, key appear, merge, attack): shows its frames once at fps on the
// object's SpriteRenderer (added if missing), then holds the last frame or destroys the object.
#include "engine/core/Component.hpp"
#include "engine/resources/Resources.hpp"

#include <vector>

namespace maz {

class SpriteRenderer;

class SpriteAnimation : public Component {
    MAZ_COMPONENT(SpriteAnimation, Component)
public:
    std::vector<SpritePtr> frames;
    float fps = 12;
    bool destroyOnEnd = true;

    bool finished() const { return _finished; }
    int currentFrame() const { return _frame; }
    void Play(); // from the first frame again

    void Start() override;
    void LateUpdate() override;

private:
    void Show(int frame);

    float _time = 0;
    int _frame = -1;
    bool _finished = false;
    bool _playing = false;
    bool _fresh = false;
};

} // namespace maz
