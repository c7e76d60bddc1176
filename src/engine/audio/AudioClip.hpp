#pragma once
// A sound loaded by name from the audio folder (see Audio::Root): "coin" is coin.wav or coin.ogg
// there; a name with an extension or a path is taken as it is. Clips are cached per name and
// kind, so the same name gives the same clip. A missing file gives nullptr (one log line per name).
//
// Effects are decoded into memory and many may play at once; music is streamed and only one
// music clip plays at a time.
#include <memory>
#include <string>

namespace maz {

enum class AudioClipKind { Effect, Music };

class AudioClip {
public:
    static std::shared_ptr<AudioClip> Load(const std::string& name);      // an effect
    static std::shared_ptr<AudioClip> LoadMusic(const std::string& name); // streamed music
    static void ClearCache(); // forgets the cached clips (held ones keep working)

    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;
    ~AudioClip();

    const std::string& name() const { return _name; }
    const std::string& path() const { return _path; }
    AudioClipKind kind() const { return _kind; }
    // Seconds; 0 when it cannot be told (an ogg clip without a device).
    float length() const { return _length; }

    // Backend use: the mixer's chunk or music, nullptr when silent.
    void* native() const { return _native; }
    void ReleaseNative();

private:
    AudioClip(std::string name, std::string path, AudioClipKind kind);
    static std::shared_ptr<AudioClip> LoadKind(const std::string& name, AudioClipKind kind);
    std::string _name;
    std::string _path;
    AudioClipKind _kind;
    float _length = 0;
    void* _native = nullptr;
    unsigned _generation = 0; // the device opening the native data belongs to
};
using AudioClipPtr = std::shared_ptr<AudioClip>;

} // namespace maz
