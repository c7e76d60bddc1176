#pragma once
// Frame animation. An Animator holds named clips (sprites shown at fps, looping or holding the last
// frame) and bool parameters; its rules pick the clip each frame: the first rule whose parameter
// has the wanted value wins, else the default clip (the first added unless set). A clip change
// restarts at its first frame. It drives the SpriteRenderer on its object, or else the first one
// among its children. Evaluated in LateUpdate, so it sees the parameters set in this frame's Update.
#include "engine/core/Component.hpp"
#include "engine/resources/Resources.hpp"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace maz {

class SpriteRenderer;

struct AnimationClip {
    std::string name;
    std::vector<SpritePtr> frames;
    float fps = 12;
    bool loop = true;
    float length() const { return fps > 0 ? static_cast<float>(frames.size()) / fps : 0.0f; }
    // The frame shown t seconds after the clip started.
    int FrameAt(float t) const;
};

class Animator : public Component {
    MAZ_COMPONENT(Animator, Component)
public:
    float speed = 1;

    void AddClip(AnimationClip clip);
    void SetDefaultClip(std::string_view name);
    // While parameter `param` equals `whenValue`, play `clip` (rules are tried in the order added).
    void AddRule(std::string param, std::string clip, bool whenValue = true);

    void SetBool(std::string_view param, bool value);
    bool GetBool(std::string_view param) const; // false when never set

    const std::string& currentClip() const { return _current; }
    int currentFrame() const { return _frame; }
    const AnimationClip* FindClip(std::string_view name) const;

    // Picks the clip and advances by dt (LateUpdate calls it with the frame time).
    void Evaluate(float dt);

    void LateUpdate() override;

private:
    struct Rule {
        std::string param;
        std::string clip;
        bool value = true;
    };
    SpriteRenderer* Target();

    std::vector<AnimationClip> _clips;
    std::vector<Rule> _rules;
    std::map<std::string, bool, std::less<>> _params;
    std::string _default;
    std::string _current;
    float _time = 0;
    int _frame = -1;
    Ref<SpriteRenderer> _target;
};

} // namespace maz
