#pragma once
// Plays a clip from an object. Many sources may play at once; a music clip goes through the one
// music channel (a second music source takes it over) and obeys the music switch (Audio.hpp).
// Disabling the source, deactivating its object or destroying it stops its sound.
#include "engine/audio/AudioClip.hpp"
#include "engine/core/Component.hpp"

namespace maz {

class AudioSource : public Component {
    MAZ_COMPONENT(AudioSource, Component)
public:
    AudioSource() = default;
    explicit AudioSource(AudioClipPtr clip_, bool loop_ = false, bool playOnAwake_ = false)
        : clip(std::move(clip_)), loop(loop_), playOnAwake(playOnAwake_) {}

    AudioClipPtr clip;
    bool loop = false;
    float volume = 1; // 0..1, applied when playing starts (SetVolume changes a playing sound)
    // Plays whenever the source becomes enabled and active (set it before that: in a template
    // builder, or as a constructor argument of AddComponent).
    bool playOnAwake = false;

    void Play(); // from the start, also when already playing
    void Stop();
    bool isPlaying() const;
    void SetVolume(float v);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Backend use: (re)starts the actual sound of a source that wants to play.
    void StartSound();

private:
    bool _wanted = false;  // Play called, not stopped since
    int _channel = -1;     // the effect channel (mixer)
    double _startTime = 0; // game time at Play (silent timing)
    AudioClipPtr _playing; // the clip that was started
};

} // namespace maz
