/*
 * Plays a list of sprites once on the object's SpriteRenderer. Play resets the clock and shows the
 * first frame, Start calls it unless playback has already begun or ended, and LateUpdate turns
 * elapsed scene time into a frame index until that index runs past the list.
 */
#include "engine/render/SpriteAnimation.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/SpriteRenderer.hpp"

#include <cmath>

namespace maz {

void SpriteAnimation::Play() {
    _time = 0;
    _finished = false;
    _playing = true;
    _fresh = true;
    // Matches no index, so Show(0) still sets the sprite when the last frame shown was 0.
    _frame = -1;
    Show(0);
}

void SpriteAnimation::Start() {
    if (!_playing && !_finished) Play();
}

void SpriteAnimation::Show(int frame) {
    if (frame == _frame || frames.empty()) return;
    _frame = frame;
    SpriteRenderer* r = gameObject().GetComponent<SpriteRenderer>();
    if (!r) r = gameObject().AddComponent<SpriteRenderer>();
    r->sprite = frames[static_cast<size_t>(frame)];
}

void SpriteAnimation::LateUpdate() {
    if (!_playing) return;
    if (_fresh)
        _fresh = false; // the frame it started in shows frame 0 from time 0
    else
        _time += scene().time().deltaTime;
    const int n = static_cast<int>(frames.size());
    // At 12 fps, 0.25 s gives frame 3; the small term stops a sum just under a whole number from
    // lagging one frame. An fps of zero or less ends playback at once.
    const int i = fps > 0 ? static_cast<int>(std::floor(_time * fps + 1e-4f)) : n;
    if (i < n) {
        Show(i);
        return;
    }
    _playing = false;
    _finished = true;
    if (destroyOnEnd) scene().Destroy(&gameObject());
}

} // namespace maz
