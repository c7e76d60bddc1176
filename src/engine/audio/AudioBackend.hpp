#pragma once
// Inside the audio layer: what the clips and sources ask of the device. Not for game code.
#include "engine/core/Handle.hpp"

#include <string>

namespace maz {
class AudioSource;
}

namespace maz::AudioBackend {

bool Ready();          // opens on first use; true with a real mixer device
unsigned Generation(); // changes every time the device opens

// Loading. The length is in seconds, 0 when unknown. nullptr when silent or on failure (error
// holds why, empty when silent).
void* LoadChunk(const std::string& path, float& length, std::string& error);
void* LoadMusic(const std::string& path, float& length, std::string& error);
void FreeChunk(void* chunk);
void FreeMusic(void* music);
// The length of a WAV file from its header, without a device (0 when it is not a readable WAV).
float WavLength(const std::string& path);

// Effects: one channel per sound; the owner is the source that started it.
int PlayChunk(void* chunk, bool loop, float volume, HandleTable::Id owner);
bool ChannelPlaying(int channel, HandleTable::Id owner);
void StopChannel(int channel, HandleTable::Id owner);
void ChannelVolume(int channel, HandleTable::Id owner, float volume);

// Music: one at a time. Silent, the owner is still recorded: MusicPlaying tells whether the
// source still holds the music (a later music source takes it over).
void PlayMusic(void* music, bool loop, float volume, HandleTable::Id owner);
bool MusicPlaying(HandleTable::Id owner);
void StopMusic(HandleTable::Id owner);
void MusicVolume(HandleTable::Id owner, float volume);

// The music source that last asked to play and has not stopped (for the music switch).
void SetWantedMusic(AudioSource* source);
void ClearWantedMusic(HandleTable::Id source);

// Frees the device data of every live clip (AudioClip.cpp; the device is closing).
void ReleaseAllClips();

} // namespace maz::AudioBackend
