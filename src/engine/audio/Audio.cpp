/*
 * Opens the mixer on demand or falls back to silence, and does the playing, stopping and volume
 * work for clips and sources. One State object carries the backend, the switches and who owns each
 * channel and the music. Sources pass their handle id when they start a sound and again to stop or
 * query it, so an id that no longer matches has no effect on a sound that took over. Close frees
 * clips while the mixer is still marked open, and a later Open starts a new generation.
 */
#include "engine/audio/Audio.hpp"

#include "engine/audio/AudioBackend.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/platform/Log.hpp"
#include "engine/resources/Resources.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace maz {

namespace {

struct State {
    Audio::Backend backend = Audio::Backend::Closed;
    bool initedSubsystem = false;
    bool mixInited = false;
    // Tells clips whether their native data belongs to the current opening; see
    // AudioClip::ReleaseNative.
    unsigned generation = 0;
    std::string root; // empty: <asset root>/audio
    bool musicOn = true;
    bool effectsOn = true;
    bool paused = false;
    std::vector<HandleTable::Id> channelOwner;
    HandleTable::Id musicOwner;
    // Survives switching music off, so that SetMusicOn can start this source again.
    Ref<AudioSource> wantedMusic;
};

// Never destroyed: nothing may talk to the mixer from static destructors at exit.
State& S() {
    static State* s = new State;
    return *s;
}

// Clamps to 0..1 and rounds to the mixer's 0..128 scale: 0.7 gives 89.6 + 0.5, cut to 90.
int ToMixVolume(float v) {
    if (v < 0) v = 0;
    if (v > 1) v = 1;
    return static_cast<int>(v * MIX_MAX_VOLUME + 0.5f);
}

bool DriverIsSilent(const char* name) {
    return name && (std::strcmp(name, "dummy") == 0 || std::strcmp(name, "disk") == 0);
}

// Grows only, because allocating fewer channels would halt the ones above the new count. The owner
// table grows along with the channel set.
void EnsureChannels(int wanted) {
    auto& owners = S().channelOwner;
    if (static_cast<int>(owners.size()) >= wanted) return;
    Mix_AllocateChannels(wanted);
    owners.resize(static_cast<size_t>(wanted));
}

bool OpenMixer() {
    State& s = S();
    // Checked before SDL is touched; the second check below catches a silent driver that SDL
    // picked by other means.
    if (DriverIsSilent(std::getenv("SDL_AUDIODRIVER"))) return false;
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Info(std::string("Audio: no audio device (") + SDL_GetError() + "), running silent");
            return false;
        }
        // Records that audio was started here, so a subsystem the application had already started
        // is left running.
        s.initedSubsystem = true;
    }
    if (DriverIsSilent(SDL_GetCurrentAudioDriver())) {
        Log::Info("Audio: the dummy audio driver is in use, running silent");
        return false;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Info(std::string("Audio: the audio device did not open (") + Mix_GetError() +
                  "), running silent");
        return false;
    }
    s.mixInited = (Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) != 0;
    s.channelOwner.clear();
    EnsureChannels(32);
    return true;
}

// WAV fields are little-endian: bytes 10 27 00 00 (hex) read as 10000 whatever the machine's byte
// order.
uint32_t ReadU32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

} // namespace

// ---------------------------------------------------------------- device

namespace Audio {

bool Open() {
    State& s = S();
    if (s.backend != Backend::Closed) return s.backend == Backend::Mixer;
    ++s.generation;
    s.backend = OpenMixer() ? Backend::Mixer : Backend::Silent;
    // OpenMixer can fail after starting the subsystem, so that start is undone here.
    if (s.backend == Backend::Silent && s.initedSubsystem) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        s.initedSubsystem = false;
    }
    return s.backend == Backend::Mixer;
}

void OpenSilent() {
    State& s = S();
    if (s.backend != Backend::Closed) Close();
    ++s.generation;
    s.backend = Backend::Silent;
}

void Close() {
    State& s = S();
    if (s.backend == Backend::Closed) return;
    // Freeing must come before the backend turns Closed, since FreeChunk and FreeMusic do nothing
    // unless it is Mixer.
    AudioClip::ClearCache();
    if (s.backend == Backend::Mixer) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
    // Clips still held somewhere lose their data now, while the mixer can free it.
    AudioBackend::ReleaseAllClips();
    if (s.backend == Backend::Mixer) {
        Mix_CloseAudio();
        if (s.mixInited) Mix_Quit();
        s.mixInited = false;
        if (s.initedSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        s.initedSubsystem = false;
    }
    s.channelOwner.clear();
    s.musicOwner = {};
    s.wantedMusic.Reset();
    s.paused = false;
    s.backend = Backend::Closed;
}

Backend backend() {
    Open();
    return S().backend;
}

bool IsSilent() {
    return backend() != Backend::Mixer;
}

void SetRoot(const std::string& folder) {
    S().root = folder;
    // Cached and missing entries are keyed by name, so they would otherwise answer for the old
    // folder.
    AudioClip::ClearCache();
}

std::string Root() {
    const State& s = S();
    return s.root.empty() ? Resources::Root() + "/audio" : s.root;
}

void SetMusicOn(bool on) {
    State& s = S();
    if (s.musicOn == on) return;
    s.musicOn = on;
    if (!on) {
        if (s.backend == Backend::Mixer) Mix_HaltMusic();
        s.musicOwner = {};
    } else if (AudioSource* src = s.wantedMusic.Get()) {
        src->StartSound();
    }
}

bool MusicOn() {
    return S().musicOn;
}

void SetEffectsOn(bool on) {
    State& s = S();
    if (s.effectsOn == on) return;
    s.effectsOn = on;
    // Effects cut off here, looping ones included, are not restarted when the switch goes on
    // again.
    if (!on && s.backend == Backend::Mixer) Mix_HaltChannel(-1);
}

bool EffectsOn() {
    return S().effectsOn;
}

void SetPaused(bool paused) {
    State& s = S();
    if (s.paused == paused) return;
    // Stored even when silent or closed, and read by PlayChunk and PlayMusic so that a sound
    // started during a pause begins paused.
    s.paused = paused;
    if (s.backend != Backend::Mixer) return;
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

} // namespace Audio

// ---------------------------------------------------------------- backend

namespace AudioBackend {

bool Ready() {
    return Audio::Open();
}

unsigned Generation() {
    return S().generation;
}

void* LoadChunk(const std::string& path, float& length, std::string& error) {
    length = 0;
    if (!Ready()) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        error = Mix_GetError();
        return nullptr;
    }
    int freq = 0, channels = 0;
    Uint16 format = 0;
    // The chunk has been converted to the device format, so the length follows from that: at 44100
    // Hz, 2 channels and 16 bits, 88200 bytes are 88200 / 176400 = 0.5 s.
    if (Mix_QuerySpec(&freq, &format, &channels) && freq > 0 && channels > 0) {
        const int bytes = SDL_AUDIO_BITSIZE(format) / 8;
        if (bytes > 0) length = static_cast<float>(chunk->alen) / static_cast<float>(freq * channels * bytes);
    }
    return chunk;
}

void* LoadMusic(const std::string& path, float& length, std::string& error) {
    length = 0;
    if (!Ready()) return nullptr;
    Mix_Music* music = Mix_LoadMUS(path.c_str());
    if (!music) {
        error = Mix_GetError();
        return nullptr;
    }
    const double d = Mix_MusicDuration(music);
    if (d > 0) length = static_cast<float>(d);
    return music;
}

void FreeChunk(void* chunk) {
    if (chunk && S().backend == Audio::Backend::Mixer) Mix_FreeChunk(static_cast<Mix_Chunk*>(chunk));
}

void FreeMusic(void* music) {
    if (music && S().backend == Audio::Backend::Mixer) Mix_FreeMusic(static_cast<Mix_Music*>(music));
}

float WavLength(const std::string& path) {
    // Through SDL's RWops, which also read the packed assets of the Android package.
    SDL_RWops* in = SDL_RWFromFile(path.c_str(), "rb");
    if (!in) return 0;
    auto read = [in](unsigned char* to, size_t n) { return SDL_RWread(in, to, 1, n) == n; };
    float length = 0;
    unsigned char header[12];
    if (read(header, 12) && std::memcmp(header, "RIFF", 4) == 0 && std::memcmp(header + 8, "WAVE", 4) == 0) {
        uint32_t byteRate = 0;
        // The bound ends the search after 64 chunks if neither a data chunk nor a short read stops
        // it.
        for (int guard = 0; guard < 64; ++guard) {
            unsigned char chunk[8];
            if (!read(chunk, 8)) break;
            const uint32_t size = ReadU32(chunk + 4);
            if (std::memcmp(chunk, "fmt ", 4) == 0) {
                unsigned char fmt[16];
                if (size < 16 || !read(fmt, 16)) break;
                byteRate = ReadU32(fmt + 8);
                // Chunks are padded to an even size: an fmt chunk of 18 bytes leaves 2 to skip,
                // one of 17 leaves 1 plus a pad byte.
                SDL_RWseek(in, static_cast<Sint64>(size - 16 + (size & 1)), RW_SEEK_CUR);
            } else if (std::memcmp(chunk, "data", 4) == 0) {
                // 352800 bytes at 176400 per second give 2 s; a data chunk before fmt leaves the
                // rate, and so the length, at 0.
                if (byteRate > 0) length = static_cast<float>(static_cast<double>(size) / byteRate);
                break;
            } else {
                SDL_RWseek(in, static_cast<Sint64>(size) + (size & 1), RW_SEEK_CUR);
            }
        }
    }
    SDL_RWclose(in);
    return length;
}

int PlayChunk(void* chunk, bool loop, float volume, HandleTable::Id owner) {
    State& s = S();
    if (!chunk || s.backend != Audio::Backend::Mixer) return -1;
    auto* c = static_cast<Mix_Chunk*>(chunk);
    int ch = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (ch < 0) { // every channel busy: make room
        // Doubling, such as 32 to 64, leaves the sounding channels alone and gives the retry a
        // free one.
        EnsureChannels(static_cast<int>(s.channelOwner.size()) * 2);
        ch = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    }
    if (ch < 0) return -1;
    EnsureChannels(ch + 1);
    s.channelOwner[static_cast<size_t>(ch)] = owner;
    // A channel keeps the volume of its previous sound, so it is set on every start.
    Mix_Volume(ch, ToMixVolume(volume));
    if (s.paused) Mix_Pause(ch);
    return ch;
}

bool ChannelPlaying(int channel, HandleTable::Id owner) {
    const State& s = S();
    if (channel < 0 || s.backend != Audio::Backend::Mixer) return false;
    if (static_cast<size_t>(channel) >= s.channelOwner.size()) return false;
    // A finished sound leaves its owner recorded, so both tests are needed: a reused channel fails
    // the first, a finished one the second.
    return s.channelOwner[static_cast<size_t>(channel)] == owner && Mix_Playing(channel) != 0;
}

void StopChannel(int channel, HandleTable::Id owner) {
    State& s = S();
    if (channel < 0 || s.backend != Audio::Backend::Mixer) return;
    if (static_cast<size_t>(channel) >= s.channelOwner.size()) return;
    if (!(s.channelOwner[static_cast<size_t>(channel)] == owner)) return; // reused by another sound
    Mix_HaltChannel(channel);
    s.channelOwner[static_cast<size_t>(channel)] = {};
}

void ChannelVolume(int channel, HandleTable::Id owner, float volume) {
    const State& s = S();
    if (channel < 0 || s.backend != Audio::Backend::Mixer) return;
    if (static_cast<size_t>(channel) >= s.channelOwner.size()) return;
    if (s.channelOwner[static_cast<size_t>(channel)] == owner) Mix_Volume(channel, ToMixVolume(volume));
}

void PlayMusic(void* music, bool loop, float volume, HandleTable::Id owner) {
    State& s = S();
    // Recorded before the silent return, because without a mixer MusicPlaying has just the owner
    // to go by.
    s.musicOwner = owner;
    if (!music || s.backend != Audio::Backend::Mixer) return;
    Mix_VolumeMusic(ToMixVolume(volume));
    // Here 1 means play once, whereas Mix_PlayChannel takes 0 for that; -1 loops forever in both.
    if (Mix_PlayMusic(static_cast<Mix_Music*>(music), loop ? -1 : 1) != 0) {
        Log::Warning(std::string("Audio: music did not start (") + Mix_GetError() + ")");
        s.musicOwner = {};
        return;
    }
    if (s.paused) Mix_PauseMusic();
}

bool MusicPlaying(HandleTable::Id owner) {
    const State& s = S();
    // An id with index 0 never counts as playing, even when musicOwner equals it.
    if (!(s.musicOwner == owner) || owner.index == 0) return false;
    if (s.backend != Audio::Backend::Mixer) return true; // silent: the source times itself
    return Mix_PlayingMusic() != 0;
}

void StopMusic(HandleTable::Id owner) {
    State& s = S();
    if (!(s.musicOwner == owner)) return;
    if (s.backend == Audio::Backend::Mixer) Mix_HaltMusic();
    s.musicOwner = {};
}

void MusicVolume(HandleTable::Id owner, float volume) {
    const State& s = S();
    if (s.musicOwner == owner && s.backend == Audio::Backend::Mixer) Mix_VolumeMusic(ToMixVolume(volume));
}

void SetWantedMusic(AudioSource* source) {
    S().wantedMusic = Ref<AudioSource>(source);
}

void ClearWantedMusic(HandleTable::Id source) {
    State& s = S();
    // A newer source may have taken the place already, and its request must survive an older one
    // stopping.
    if (s.wantedMusic.Id() == source) s.wantedMusic.Reset();
}

} // namespace AudioBackend

} // namespace maz
