/*
 * Turns play requests into backend calls and remembers what was started. Play records the request
 * and StartSound makes the sound, which lets the music switch restart a source through StartSound
 * alone. Later calls go through the channel number or the music slot together with this source's
 * handle id.
 */
#include "engine/audio/AudioSource.hpp"

#include "engine/audio/Audio.hpp"
#include "engine/audio/AudioBackend.hpp"
#include "engine/core/Scene.hpp"

namespace maz {

namespace {
bool IsMusic(const AudioClipPtr& clip) {
    return clip && clip->kind() == AudioClipKind::Music;
}
} // namespace

void AudioSource::Play() {
    if (_wanted) Stop();
    if (!clip) return;
    _wanted = true;
    // Kept apart from clip, so that assigning a new clip does not misdirect Stop or SetVolume for
    // the sound under way.
    _playing = clip;
    // Done even with music switched off, so that switching it on starts this source.
    if (IsMusic(_playing)) AudioBackend::SetWantedMusic(this);
    StartSound();
}

void AudioSource::StartSound() {
    if (!_wanted || !_playing) return;
    _startTime = scene().time().time;
    if (IsMusic(_playing)) {
        if (Audio::MusicOn()) AudioBackend::PlayMusic(_playing->native(), loop, volume, HandleId());
    } else if (Audio::EffectsOn()) {
        _channel = AudioBackend::PlayChunk(_playing->native(), loop, volume, HandleId());
    } else {
        _channel = -1;
    }
}

void AudioSource::Stop() {
    if (IsMusic(_playing)) {
        AudioBackend::StopMusic(HandleId());
        AudioBackend::ClearWantedMusic(HandleId());
    } else {
        AudioBackend::StopChannel(_channel, HandleId());
    }
    _channel = -1;
    _wanted = false;
    _playing.reset();
}

bool AudioSource::isPlaying() const {
    if (!_wanted || !_playing) return false;
    const bool music = IsMusic(_playing);
    if (music && !Audio::MusicOn()) return false;
    if (Audio::backend() == Audio::Backend::Mixer)
        return music ? AudioBackend::MusicPlaying(HandleId())
                     : AudioBackend::ChannelPlaying(_channel, HandleId());
    // Silent: the clip's length of game time (a later music source takes the music over).
    if (music && !AudioBackend::MusicPlaying(HandleId())) return false;
    if (loop) return true;
    const double elapsed = scene().time().time - _startTime;
    // The first test keeps a clip of length 0 playing during its starting frame; a 0.5 s clip ends
    // once 0.5 s have passed, with a microsecond allowed for rounding.
    return elapsed <= 0 || elapsed + 1e-6 < static_cast<double>(_playing->length());
}

void AudioSource::SetVolume(float v) {
    volume = v;
    if (!_wanted || !_playing) return;
    if (IsMusic(_playing))
        AudioBackend::MusicVolume(HandleId(), volume);
    else
        AudioBackend::ChannelVolume(_channel, HandleId(), volume);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

} // namespace maz
