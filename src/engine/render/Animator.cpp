/*
 * Chooses an animation clip from bool parameters and writes its frames into a SpriteRenderer.
 * Clips, rules and parameters are set up first; Evaluate then picks a clip, moves the clock and
 * touches the sprite only when the frame number changes.
 */
#include "engine/render/Animator.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/SpriteRenderer.hpp"

#include <cmath>

namespace maz {

// Returns -1 for a clip without frames. With 4 frames at 12 fps, t = 0.5 gives 6, which is frame 2
// when looping (6 % 4) and frame 3 when holding.
int AnimationClip::FrameAt(float t) const {
    const int n = static_cast<int>(frames.size());
    if (n == 0) return -1;
    if (fps <= 0 || t <= 0) return 0;
    // A small epsilon so that t = k / fps lands on frame k despite float rounding.
    int i = static_cast<int>(std::floor(t * fps + 1e-4f));
    return loop ? i % n : std::min(i, n - 1);
}

void Animator::AddClip(AnimationClip clip) {
    if (_default.empty()) _default = clip.name;
    for (auto& c : _clips)
        if (c.name == clip.name) {
            // A clip of the same name is replaced in place, so names stay unique and the default
            // name still holds.
            c = std::move(clip);
            return;
        }
    _clips.push_back(std::move(clip));
}

void Animator::SetDefaultClip(std::string_view name) {
    _default = std::string(name);
}

void Animator::AddRule(std::string param, std::string clip, bool whenValue) {
    _rules.push_back({std::move(param), std::move(clip), whenValue});
}

void Animator::SetBool(std::string_view param, bool value) {
    auto it = _params.find(param);
    if (it == _params.end())
        _params.emplace(std::string(param), value);
    else
        it->second = value;
}

// A parameter that was never set reads as false, so a rule waiting for false matches from the
// start.
bool Animator::GetBool(std::string_view param) const {
    auto it = _params.find(param);
    return it != _params.end() && it->second;
}

const AnimationClip* Animator::FindClip(std::string_view name) const {
    for (const auto& c : _clips)
        if (c.name == name) return &c;
    return nullptr;
}

// The found renderer is remembered and searched for again only when the reference no longer
// resolves. May return null.
SpriteRenderer* Animator::Target() {
    if (SpriteRenderer* r = _target.Get()) return r;
    SpriteRenderer* r = gameObject().GetComponent<SpriteRenderer>();
    if (!r) r = gameObject().GetComponentInChildren<SpriteRenderer>(true);
    _target = Ref<SpriteRenderer>(r);
    return r;
}

void Animator::Evaluate(float dt) {
    std::string want = _default;
    // A rule whose clip does not exist is passed over, and the next rule gets its chance.
    for (const Rule& r : _rules)
        if (GetBool(r.param) == r.value && FindClip(r.clip)) {
            want = r.clip;
            break;
        }
    if (want != _current) {
        _current = want;
        _time = 0;
        // -1 matches no real frame, so the new clip's first frame is written even if the old clip
        // also stood at frame 0.
        _frame = -1;
    } else {
        _time += dt * speed;
    }
    const AnimationClip* clip = FindClip(_current);
    if (!clip) return;
    int frame = clip->FrameAt(_time);
    if (frame == _frame || frame < 0) return;
    _frame = frame;
    if (SpriteRenderer* r = Target()) r->sprite = clip->frames[static_cast<size_t>(frame)];
}

void Animator::LateUpdate() {
    Evaluate(scene().time().deltaTime);
}

} // namespace maz
