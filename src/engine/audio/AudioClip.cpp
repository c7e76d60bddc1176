/*
 * Finds clip files, loads them through the backend and caches the results by name and kind, failed
 * lookups included. Every clip also registers itself in a live set, so that closing the device can
 * strip the native data from clips that callers still hold. Such a clip keeps its name and length
 * but has nothing left to play.
 */
#include "engine/audio/AudioClip.hpp"

#include "engine/audio/Audio.hpp"
#include "engine/audio/AudioBackend.hpp"
#include "engine/platform/AssetFiles.hpp"
#include "engine/platform/Log.hpp"

#include <filesystem>
#include <map>
#include <set>
#include <utility>

namespace maz {

namespace {

struct Cache {
    std::map<std::pair<std::string, AudioClipKind>, AudioClipPtr> clips;
    std::set<std::pair<std::string, AudioClipKind>> missing;
    std::set<AudioClip*> live;
};

// Never destroyed (see Audio.cpp): clips left at exit are not freed through the mixer.
Cache& C() {
    static Cache* c = new Cache;
    return *c;
}

// A name with an extension is tried as it stands first; otherwise "coin" tries coin.wav before
// coin.ogg. The result is empty when nothing exists.
std::string Resolve(const std::string& name) {
    namespace fs = std::filesystem;
    const fs::path given(name);
    const fs::path base = given.is_absolute() ? given : fs::path(Audio::Root()) / given;
    if (given.has_extension() && AssetFiles::Exists(base.string())) return base.string();
    for (const char* ext : {".wav", ".ogg"}) {
        fs::path p = base;
        p += ext;
        if (AssetFiles::Exists(p.string())) return p.string();
    }
    return {};
}

} // namespace

AudioClip::AudioClip(std::string name, std::string path, AudioClipKind kind)
    : _name(std::move(name)), _path(std::move(path)), _kind(kind) {
    C().live.insert(this);
}

AudioClip::~AudioClip() {
    ReleaseNative();
    C().live.erase(this);
}

void AudioClip::ReleaseNative() {
    if (!_native) return;
    // After a reopening the old pointer belongs to a mixer that has closed, so it is dropped
    // without being freed.
    if (_generation == AudioBackend::Generation()) {
        if (_kind == AudioClipKind::Music)
            AudioBackend::FreeMusic(_native);
        else
            AudioBackend::FreeChunk(_native);
    }
    _native = nullptr;
}

AudioClipPtr AudioClip::Load(const std::string& name) {
    return LoadKind(name, AudioClipKind::Effect);
}

AudioClipPtr AudioClip::LoadMusic(const std::string& name) {
    return LoadKind(name, AudioClipKind::Music);
}

void AudioClip::ClearCache() {
    C().clips.clear();
    C().missing.clear();
}

AudioClipPtr AudioClip::LoadKind(const std::string& name, AudioClipKind kind) {
    Cache& c = C();
    const auto key = std::make_pair(name, kind);
    if (auto it = c.clips.find(key); it != c.clips.end()) return it->second;
    if (c.missing.count(key)) return nullptr;
    const std::string path = Resolve(name);
    if (path.empty()) {
        // Remembered so that later calls skip the file search and the warning, until ClearCache.
        c.missing.insert(key);
        Log::Warning("Audio: no clip \"" + name + "\" in " + Audio::Root());
        return nullptr;
    }
    AudioClipPtr clip(new AudioClip(name, path, kind));
    float length = 0;
    std::string error;
    void* native = kind == AudioClipKind::Music ? AudioBackend::LoadMusic(path, length, error)
                                                : AudioBackend::LoadChunk(path, length, error);
    if (!native && !error.empty()) Log::Warning("Audio: cannot load \"" + path + "\": " + error);
    // Silent runs get no length from the device, so a WAV header supplies it; the clip is cached
    // even when its native data is null.
    if (length <= 0) length = AudioBackend::WavLength(path);
    clip->_native = native;
    clip->_length = length;
    clip->_generation = AudioBackend::Generation();
    c.clips.emplace(key, clip);
    return clip;
}

namespace AudioBackend {
void ReleaseAllClips() {
    // ReleaseNative leaves the live set unchanged, so the loop stays valid.
    for (AudioClip* clip : C().live)
        clip->ReleaseNative();
}
} // namespace AudioBackend

} // namespace maz
