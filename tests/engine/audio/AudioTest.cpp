/*
 * Checks clips and sources in silent mode, where no device plays and game time alone decides when
 * a sound ends. The fixture writes its own small sound folder and makes it the audio root; the
 * tests load clips from it by bare name, start sources and move time on with Run. Root, open state
 * and music switch are global, so TearDown puts them back for the next test.
 */
#include "engine/audio/Audio.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Scene.hpp"
#include "engine/platform/Log.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

using namespace maz;
namespace fs = std::filesystem;

namespace {

// A coarse step: the half-second beep lasts exactly five ticks.
constexpr float kDt = 0.1f;

// A silent mono 16-bit PCM WAV of the given length.
void WriteWav(const fs::path& path, int rate, float seconds) {
    // The beep at 22050 Hz for 0.5 s has 11025 samples, hence 22050 bytes of data.
    const uint32_t samples = static_cast<uint32_t>(static_cast<float>(rate) * seconds);
    const uint32_t dataBytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    // WAV numbers are little-endian. Shifting the bytes out one by one gives that order on any
    // machine.
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.put(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    auto u16 = [&](uint16_t v) {
        out.put(static_cast<char>(v & 0xff));
        out.put(static_cast<char>(v >> 8));
    };
    out.write("RIFF", 4);
    // The RIFF size counts everything after itself: "WAVE", the format chunk, the LIST chunk and
    // the data chunk with their headers. For the beep that is 48 + 22050 = 22098.
    u32(4 + 8 + 16 + 8 + 4 + 8 + dataBytes);
    out.write("WAVE", 4);
    out.write("fmt ", 4);
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(static_cast<uint32_t>(rate));
    // Bytes per second, then bytes per sample frame, then bits per sample. With one 16-bit channel
    // a frame is 2 bytes, and the three must agree.
    u32(static_cast<uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    out.write("LIST", 4); // an extra chunk before the data, as editors write them
    u32(4);
    out.write("INFO", 4);
    out.write("data", 4);
    u32(dataBytes);
    for (uint32_t i = 0; i < samples; ++i)
        u16(0);
}

struct AudioTest : ::testing::Test {
    fs::path dir;
    Scene scene;
    void SetUp() override {
        Log::SetQuiet(true);
        scene.MakeCurrent();
        // The process id keeps test runs that go on at the same time out of each other's folder.
        dir = fs::temp_directory_path() / ("maz_audio_test_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        WriteWav(dir / "beep.wav", 22050, 0.5f);
        std::ofstream(dir / "theme.ogg") << "not decoded without a device";
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        // Closing first drops what an earlier test left open, so each test decides for itself
        // whether to call Open.
        Audio::Close();
        Audio::SetRoot(dir.string());
    }
    void TearDown() override {
        Audio::SetMusicOn(true);
        Audio::Close();
        Audio::SetRoot("");
        fs::remove_all(dir);
        Log::SetQuiet(false);
    }
    void Run(float seconds) {
        // Adding a half rounds to the nearest tick; plain truncation could lose one when the
        // division lands just under a whole number.
        for (int i = 0; i < static_cast<int>(seconds / kDt + 0.5f); ++i)
            scene.Tick(kDt);
    }
    AudioSource* Source(AudioClipPtr clip, bool loop = false) {
        return scene.CreateObject("Sound")->AddComponent<AudioSource>(std::move(clip), loop);
    }
};

TEST_F(AudioTest, WithoutADevicePlayingIsSilentAndLastsTheClipsLengthOfGameTime) {
    // Open reports failure, yet Audio stays usable: the rest of the test runs in its silent mode.
    EXPECT_FALSE(Audio::Open());
    EXPECT_TRUE(Audio::IsSilent());
    AudioClipPtr beep = AudioClip::Load("beep");
    ASSERT_NE(beep, nullptr);
    EXPECT_NEAR(beep->length(), 0.5f, 1e-4);
    EXPECT_EQ(AudioClip::Load("beep"), beep); // cached
    EXPECT_EQ(AudioClip::Load("missing"), nullptr);

    AudioSource* src = Source(beep);
    EXPECT_FALSE(src->isPlaying());
    src->Play();
    EXPECT_TRUE(src->isPlaying());
    Run(0.4f);
    EXPECT_TRUE(src->isPlaying());
    // The fifth tick completes the 0.5 s and ends the sound.
    Run(0.1f);
    EXPECT_FALSE(src->isPlaying());

    src->Play();
    Run(0.3f);
    src->Play(); // restarts: another full length from here
    // 0.7 s have passed since the first Play, longer than the clip, so it can still be playing
    // only because the second Play began again.
    Run(0.4f);
    EXPECT_TRUE(src->isPlaying());
    src->Stop();
    EXPECT_FALSE(src->isPlaying());

    AudioSource* looping = Source(beep, true);
    looping->Play();
    // Ten times the clip's length, so only the loop flag keeps it going.
    Run(5);
    EXPECT_TRUE(looping->isPlaying());

    AudioSource* empty = Source(nullptr);
    // A source without a clip has to accept Play and SetVolume and simply stay silent.
    empty->Play();
    empty->SetVolume(0.5f);
    EXPECT_FALSE(empty->isPlaying());
}

TEST_F(AudioTest, PlayOnAwakeAndTheObjectsLifeStartAndStopTheSound) {
    AudioClipPtr beep = AudioClip::Load("beep");
    GameObject* coin = scene.CreateObject("Coin");
    // The two flags are loop and play on awake. As the sound loops, it cannot run out by itself,
    // so the changes below come from the object's active state alone.
    auto* src = coin->AddComponent<AudioSource>(beep, true, true);
    EXPECT_TRUE(src->isPlaying());
    coin->SetActive(false);
    EXPECT_FALSE(src->isPlaying());
    coin->SetActive(true);
    EXPECT_TRUE(src->isPlaying());

    // The music source dies with its object; the switch must not reach for it afterwards.
    GameObject* manager = scene.CreateObject("GameManager");
    manager->AddComponent<AudioSource>(AudioClip::LoadMusic("theme"), true)->Play();
    scene.Destroy(manager);
    scene.Destroy(coin);
    // A tick after Destroy lets the removal go through before the switch is used.
    Run(0.1f);
    Audio::SetMusicOn(false);
    Audio::SetMusicOn(true);
}

TEST_F(AudioTest, TheMusicSwitchSilencesMusicSourcesAndRestartsTheWantedOne) {
    AudioClipPtr theme = AudioClip::LoadMusic("theme");
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(theme->kind(), AudioClipKind::Music);
    AudioSource* music = Source(theme, true);
    AudioSource* effect = Source(AudioClip::Load("beep"), true);
    music->Play();
    effect->Play();
    EXPECT_TRUE(music->isPlaying());

    Audio::SetMusicOn(false);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(effect->isPlaying()); // effects are not music
    // Play while the switch is off makes no sound, but the source still counts as wanted: turning
    // music on starts it without another call.
    music->Play();
    EXPECT_FALSE(music->isPlaying());
    Audio::SetMusicOn(true);
    EXPECT_TRUE(music->isPlaying());

    AudioSource* other = Source(theme, true); // one music at a time: the newer one takes over
    other->Play();
    EXPECT_TRUE(other->isPlaying());
    EXPECT_FALSE(music->isPlaying());
    // Stop withdraws the wish to play, unlike the switch, which only silences the source for a
    // while.
    other->Stop();
    Audio::SetMusicOn(false);
    Audio::SetMusicOn(true);
    EXPECT_FALSE(other->isPlaying()); // stopped sources are not restarted by the switch
}

} // namespace
