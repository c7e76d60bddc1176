// Sound effects and the music loop, synthesized: 22050 Hz, mono, 16-bit WAV.
#include "Draw.hpp"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace art {

namespace {

// Every time in seconds is turned into samples with this rate, and the WAV header states the same
// value, so pitch and length stay right if it changes.
constexpr int SR = 22050;
constexpr float kTau = 6.28318530f;

// A linear congruential generator that relies on unsigned wrap-around. It uses the upper 24 bits,
// which a float holds exactly, and maps them to -1 up to but not including 1. The fixed start
// value makes each run repeat.
struct Noise {
    uint32_t s = 12345u;
    float next() {
        s = s * 1664525u + 1013904223u;
        return float(s >> 8) / float(1 << 24) * 2.0f - 1.0f;
    }
};

using Buf = std::vector<float>;

// Starts silent, because the generators below add to the buffer and can be layered in any order.
Buf make(float secs) {
    return Buf(size_t(float(SR) * secs), 0.0f);
}

// The level reaches 1 at time a, then falls to about 37 percent for every further d seconds.
float env(float t, float a, float d) { // attack then exponential decay
    if (t < 0) return 0;
    if (t < a) return t / a;
    return std::exp(-(t - a) / d);
}

// A bell-ish tone: sine with a little second and fourth harmonic.
void tone(Buf& b, float start, float freq, float len, float amp, float decay, float attack = 0.004f,
          bool wrap = false, float bright = 0.3f) {
    size_t n = size_t(float(SR) * len);
    size_t s0 = size_t(float(SR) * start);
    for (size_t i = 0; i < n; ++i) {
        size_t k = s0 + i;
        if (k >= b.size()) {
            // Without wrap a tail beyond the end is cut off. With wrap it continues at the start
            // of the buffer, which is what lets the music loop without a gap.
            if (!wrap) break;
            k %= b.size();
        }
        float t = float(i) / float(SR);
        float e = env(t, attack, decay) * amp;
        float p = kTau * freq * t;
        // At the default brightness of 0.3 the harmonics weigh 0.15 and 0.075 against the base
        // tone.
        b[k] += e * (std::sin(p) + bright * 0.5f * std::sin(2 * p) + bright * 0.25f * std::sin(4 * p));
    }
}

// The pitch moves in a straight line from f0 to f1, so 700 to 320 passes 510 halfway. Samples
// beyond the end of the buffer are dropped.
void sweep(Buf& b, float start, float f0, float f1, float len, float amp, float decay) {
    size_t s0 = size_t(float(SR) * start), n = size_t(float(SR) * len);
    float ph = 0;
    for (size_t i = 0; i < n && s0 + i < b.size(); ++i) {
        float t = float(i) / float(SR);
        float f = f0 + (f1 - f0) * (t / len);
        // The phase is summed step by step because the frequency keeps changing; computing it as
        // frequency times t would bend the pitch away from f.
        ph += kTau * f / float(SR);
        b[s0 + i] += std::sin(ph) * env(t, 0.01f, decay) * amp;
    }
}

// Each call starts its own generator from seed, so a sound stays the same when others are added or
// reordered.
void noise(Buf& b, float start, float len, float amp, float decay, float smooth, uint32_t seed) {
    Noise nz;
    nz.s = seed;
    size_t s0 = size_t(float(SR) * start), n = size_t(float(SR) * len);
    float lp = 0;
    for (size_t i = 0; i < n && s0 + i < b.size(); ++i) {
        float t = float(i) / float(SR);
        lp += (nz.next() - lp) * smooth; // one-pole low-pass: smaller = darker
        b[s0 + i] += lp * env(t, 0.002f, decay) * amp;
    }
}

// Note 69 is 440 Hz and twelve steps double it, so 81 is 880 Hz.
float midi(int m) {
    return 440.0f * std::pow(2.0f, float(m - 69) / 12.0f);
}

// Call this once, after all layers are in, because the scaling depends on the loudest sample of
// the mix. That sample lands exactly on peak, while the tanh curve lifts quieter ones: half of the
// maximum comes out near 0.52 instead of 0.4 at the default peak.
void finish(Buf& b, float peak = 0.8f) {
    // The tiny start value avoids dividing by zero when the buffer is silent.
    float mx = 1e-6f;
    for (float v : b)
        mx = std::max(mx, std::fabs(v));
    for (auto& v : b)
        v = std::tanh(v / mx * 1.2f) / std::tanh(1.2f) * peak;
    // 4 ms fade-out so nothing clicks at the end
    size_t f = std::min(b.size(), size_t(SR / 250));
    // Counts back from the end: the last sample is multiplied by 0 and the 88th from the end by
    // 87/88.
    for (size_t i = 0; i < f; ++i)
        b[b.size() - 1 - i] *= float(i) / float(f);
}

// Numbers are written straight from memory, while WAV is little-endian, so this relies on a
// little-endian machine.
bool writeWav(const std::string& path, const Buf& b) {
    std::ofstream o(path, std::ios::binary);
    if (!o) return false;
    auto u32 = [&](uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
    uint32_t data = uint32_t(b.size() * 2);
    o.write("RIFF", 4);
    // The size field leaves out its own 8 bytes: 36 covers the rest of the header. A 0.1 second
    // sound has 2205 samples, so data is 4410 and this is 4446.
    u32(36 + data);
    o.write("WAVEfmt ", 8);
    u32(16);
    // Format 1 is plain PCM; the next 1 is the channel count.
    u16(1);
    u16(1);
    u32(SR);
    // Bytes per second, at 2 bytes for each mono sample. This and the two values after it must
    // change together with the sample format.
    u32(SR * 2);
    u16(2);
    u16(16);
    o.write("data", 4);
    u32(data);
    for (float v : b) {
        // The clamp keeps the value within 16 bits, so an overshoot is flattened and cannot wrap
        // to the opposite sign.
        int s = int(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
        u16(uint16_t(int16_t(s)));
    }
    return bool(o);
}

Buf music() {
    // 8 bars at 80 bpm = 24 s; C - Am - F - G, twice, the second time with the melody an octave up.
    const float beat = 60.0f / 80.0f;
    // 32 beats of 0.75 seconds make 24 seconds. The wrapped notes use this length as the loop
    // point.
    Buf b = make(beat * 32);
    // Rows are MIDI notes in the order of the chord names above, and each bass root lies an octave
    // below its chord's lowest note.
    const int chords[4][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
    const int roots[4] = {48, 45, 41, 43};
    const int scale[5] = {0, 2, 4, 7, 9};
    for (int bar = 0; bar < 8; ++bar) {
        int ch = bar % 4;
        float t0 = float(bar) * 4 * beat;
        // pad: soft, slow attack, long decay
        for (int v = 0; v < 3; ++v)
            tone(b, t0, midi(chords[ch][v]), 4 * beat + 1.0f, 0.07f, 2.2f, 0.35f, true, 0.1f);
        // bass on beats 1 and 3
        tone(b, t0, midi(roots[ch]), 2 * beat, 0.22f, 0.6f, 0.01f, true, 0.2f);
        // Seven semitones above the root is the fifth, for example 55 over 48.
        tone(b, t0 + 2 * beat, midi(roots[ch] + 7), 2 * beat, 0.16f, 0.5f, 0.01f, true, 0.2f);
        // melody: eighth notes from the pentatonic scale, chosen by a fixed hash, with rests
        for (int e = 0; e < 8; ++e) {
            // Hashing bar % 4 gives bars 4 to 7 the same rests and scale steps as bars 0 to 3, so
            // the second half repeats the tune.
            float h = hash01(bar % 4, e, 42u);
            if (h < 0.35f) continue;
            // The modulo keeps the index inside scale even if the hash returned exactly 1.
            int deg = int(hash01(bar % 4, e, 43u) * 5.0f) % 5;
            // In the second half only the even eighths, those on the beat, go up an octave. Scale
            // step 3 is note 79 in bar 0 and 91 on a beat of bar 4.
            int oct = (bar >= 4 && e % 2 == 0) ? 84 : 72;
            int note = oct + scale[deg];
            tone(b, t0 + float(e) * beat / 2, midi(note), 1.2f, e % 2 ? 0.08f : 0.11f, 0.35f, 0.005f, true,
                 0.45f);
        }
        // soft shaker on the off-beats
        for (int e = 1; e < 8; e += 2) {
            // noise() stops at the end of its buffer, so each hit is made separately and added
            // with a modulo to wrap like the notes.
            Buf tmp = make(0.08f);
            noise(tmp, 0, 0.08f, 0.025f, 0.02f, 0.9f, uint32_t(bar * 8 + e));
            size_t s0 = size_t((t0 + float(e) * beat / 2) * float(SR));
            for (size_t i = 0; i < tmp.size(); ++i)
                b[(s0 + i) % b.size()] += tmp[i];
        }
    }
    // Levels the loop as finish() does but without the fade-out, which would leave a dip at every
    // repeat. The lower peak of 0.6 keeps it under most effects.
    float mx = 1e-6f;
    for (float v : b)
        mx = std::max(mx, std::fabs(v));
    for (auto& v : b)
        v = std::tanh(v / mx * 1.1f) / std::tanh(1.1f) * 0.6f;
    return b;
}

} // namespace

// Builds each sound in its own block, then writes them all at the end. Within a block finish() has
// to come before push_back, which stores a copy. The name becomes the file name, so two sounds
// must not share one.
void genSounds(const std::string& root) {
    std::string dir = root + "/assets/audio/";
    std::filesystem::create_directories(dir);
    struct S {
        const char* name;
        Buf buf;
    };
    std::vector<S> all;
    {
        // Three rising notes of a major chord, 70 ms apart, each ringing on under the next.
        Buf b = make(0.5f);
        tone(b, 0.00f, midi(84), 0.5f, 0.5f, 0.12f);
        tone(b, 0.07f, midi(88), 0.45f, 0.5f, 0.14f);
        tone(b, 0.14f, midi(91), 0.36f, 0.5f, 0.18f);
        finish(b);
        all.push_back({"key", b});
    }
    {
        // A low scrape, then at 0.28 seconds an 80 Hz thump with a short burst of noise as the
        // door lands.
        Buf b = make(0.6f);
        sweep(b, 0.0f, 220, 160, 0.3f, 0.25f, 0.2f);
        noise(b, 0.0f, 0.35f, 0.35f, 0.12f, 0.08f, 7u);
        tone(b, 0.28f, 80, 0.3f, 0.7f, 0.08f, 0.002f, false, 0.1f);
        noise(b, 0.28f, 0.1f, 0.4f, 0.03f, 0.2f, 8u);
        finish(b);
        all.push_back({"door", b});
    }
    {
        // Two clicks 0.12 seconds apart, the second with a lower and longer ring.
        Buf b = make(0.35f);
        noise(b, 0.0f, 0.03f, 0.8f, 0.006f, 0.6f, 9u);
        tone(b, 0.0f, 1400, 0.1f, 0.2f, 0.03f);
        noise(b, 0.12f, 0.03f, 0.8f, 0.008f, 0.5f, 10u);
        tone(b, 0.12f, 900, 0.2f, 0.3f, 0.06f);
        finish(b);
        all.push_back({"lever", b});
    }
    {
        Buf b = make(0.3f);
        tone(b, 0.0f, 110, 0.3f, 0.8f, 0.07f, 0.002f, false, 0.1f);
        noise(b, 0.0f, 0.05f, 0.5f, 0.01f, 0.3f, 11u);
        tone(b, 0.02f, 520, 0.15f, 0.15f, 0.04f);
        finish(b);
        all.push_back({"plate", b});
    }
    {
        // Three overlapping rising sweeps, with eight short sparkles whose step of 5 modulo 12
        // makes them jump about within one octave.
        Buf b = make(0.9f);
        for (int i = 0; i < 3; ++i)
            sweep(b, float(i) * 0.03f, 300 + float(i) * 150, 1300 + float(i) * 200, 0.8f, 0.2f, 0.35f);
        for (int i = 0; i < 8; ++i)
            tone(b, 0.1f + float(i) * 0.08f, midi(84 + (i * 5) % 12), 0.2f, 0.08f, 0.05f);
        finish(b, 0.7f);
        all.push_back({"portal", b});
    }
    {
        Buf b = make(0.3f);
        tone(b, 0.0f, midi(83), 0.1f, 0.5f, 0.05f);
        tone(b, 0.06f, midi(88), 0.24f, 0.6f, 0.1f);
        finish(b, 0.7f);
        all.push_back({"coin", b});
    }
    {
        Buf b = make(0.7f);
        noise(b, 0.0f, 0.6f, 0.7f, 0.15f, 0.15f, 12u);
        // Uses the default seed, so the bubble timing is the same on each run. The shift is at
        // most 0.02 seconds against a first start of 0.1, so st cannot go negative before sweep()
        // turns it into an unsigned index.
        Noise nz;
        for (int i = 0; i < 6; ++i) {
            float st = 0.1f + float(i) * 0.08f + nz.next() * 0.02f;
            sweep(b, st, 500 + float(i) * 60, 1200 + float(i) * 80, 0.06f, 0.25f, 0.03f);
        }
        finish(b, 0.7f);
        all.push_back({"water", b});
    }
    {
        Buf b = make(0.55f);
        const int notes[4] = {72, 76, 79, 84};
        for (int i = 0; i < 4; ++i)
            tone(b, float(i) * 0.07f, midi(notes[i]), 0.3f, 0.45f, 0.1f);
        finish(b);
        all.push_back({"item", b});
    }
    {
        Buf b = make(0.1f);
        sweep(b, 0.0f, 700, 320, 0.09f, 0.8f, 0.03f);
        finish(b, 0.6f);
        all.push_back({"button", b});
    }
    {
        Buf b = make(0.5f);
        noise(b, 0.0f, 0.03f, 0.5f, 0.01f, 0.7f, 13u);
        tone(b, 0.02f, midi(91), 0.4f, 0.45f, 0.12f);
        tone(b, 0.10f, midi(96), 0.4f, 0.45f, 0.15f);
        for (int i = 0; i < 5; ++i)
            tone(b, 0.15f + float(i) * 0.04f, midi(98 + (i % 3) * 2), 0.1f, 0.1f, 0.03f);
        finish(b, 0.7f);
        all.push_back({"bank", b});
    }
    {
        Buf b = make(0.7f);
        // The notes start only 20 ms apart, so they are heard as one strummed chord. Their tails
        // reach past the buffer and are cut there.
        const int chord[4] = {72, 76, 79, 84};
        for (int i = 0; i < 4; ++i)
            tone(b, float(i) * 0.02f, midi(chord[i]), 0.7f, 0.3f, 0.25f, 0.004f, false, 0.5f);
        sweep(b, 0.0f, 400, 1600, 0.25f, 0.15f, 0.1f);
        finish(b);
        all.push_back({"merge", b});
    }
    {
        Buf b = make(0.18f);
        noise(b, 0.0f, 0.1f, 0.7f, 0.02f, 0.25f, 14u);
        tone(b, 0.0f, 240, 0.15f, 0.5f, 0.03f, 0.001f, false, 0.6f);
        finish(b, 0.7f);
        all.push_back({"stone", b});
    }
    {
        Buf b = make(0.5f);
        noise(b, 0.0f, 0.02f, 0.7f, 0.006f, 0.6f, 15u);
        noise(b, 0.06f, 0.02f, 0.7f, 0.006f, 0.6f, 16u);
        tone(b, 0.12f, midi(79), 0.35f, 0.4f, 0.12f);
        tone(b, 0.2f, midi(86), 0.3f, 0.45f, 0.14f);
        finish(b);
        all.push_back({"cell_unlock", b});
    }
    {
        Buf b = make(0.7f);
        const int notes[5] = {67, 72, 76, 79, 84};
        for (int i = 0; i < 5; ++i)
            tone(b, float(i) * 0.06f, midi(notes[i]), 0.4f, 0.4f, 0.12f, 0.004f, false, 0.5f);
        sweep(b, 0.0f, 300, 900, 0.35f, 0.12f, 0.2f);
        finish(b);
        all.push_back({"skill_upgrade", b});
    }
    {
        // Only 882 samples long, so the fade in finish() takes up the last tenth.
        Buf b = make(0.04f);
        noise(b, 0.0f, 0.03f, 0.9f, 0.004f, 0.8f, 17u);
        tone(b, 0.0f, 2200, 0.03f, 0.3f, 0.006f);
        finish(b, 0.5f);
        all.push_back({"click", b});
    }
    {
        // A strike in a fight: a thump and a short scrape.
        Buf b = make(0.22f);
        noise(b, 0.0f, 0.08f, 0.8f, 0.002f, 0.5f, 31u);
        sweep(b, 0.0f, 220, 90, 0.15f, 0.5f, 0.05f);
        finish(b);
        all.push_back({"fight_hit", b});
    }
    {
        // A won fight: a rising fanfare.
        Buf b = make(0.9f);
        // The fanfare climbs in steps of 0.12 seconds, and the longer final note at 0.48 falls on
        // the next step.
        const int notes[4] = {67, 71, 74, 79};
        for (int i = 0; i < 4; ++i)
            tone(b, float(i) * 0.12f, midi(notes[i]), 0.35f, 0.4f, 0.15f);
        tone(b, 0.48f, midi(83), 0.4f, 0.4f, 0.3f);
        finish(b);
        all.push_back({"fight_won", b});
    }
    {
        // A lost fight: two falling notes.
        Buf b = make(0.8f);
        tone(b, 0.0f, midi(64), 0.35f, 0.4f, 0.2f);
        tone(b, 0.25f, midi(58), 0.4f, 0.45f, 0.35f);
        sweep(b, 0.25f, 300, 150, 0.3f, 0.15f, 0.2f);
        finish(b);
        all.push_back({"fight_lost", b});
    }
    {
        // A gate that will not open: two wooden rattles against the lock and a low, falling note.
        Buf b = make(0.4f);
        // The second rattle comes 90 ms after the first with a lower tone and another seed, so it
        // does not sound like an exact repeat.
        noise(b, 0.0f, 0.05f, 0.7f, 0.003f, 0.4f, 41u);
        tone(b, 0.0f, 170, 0.08f, 0.45f, 0.025f, 0.001f, false, 0.5f);
        noise(b, 0.09f, 0.05f, 0.7f, 0.003f, 0.4f, 42u);
        tone(b, 0.09f, 150, 0.08f, 0.45f, 0.025f, 0.001f, false, 0.5f);
        sweep(b, 0.17f, 330, 240, 0.2f, 0.22f, 0.08f);
        finish(b, 0.8f);
        all.push_back({"locked", b});
    }
    // Added as it is, since music() has already set its level and must not get the fade of
    // finish().
    all.push_back({"music_loop", music()});
    // A failed file is reported and the rest are still written.
    for (auto& s : all)
        if (!writeWav(dir + s.name + ".wav", s.buf))
            std::fprintf(stderr, "artgen: cannot write %s.wav\n", s.name);
}

} // namespace art
