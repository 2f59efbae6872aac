#pragma once
// The band: a few cheerful synthesised instruments, each a mono note.
#include "Dsp.h"

namespace synth {

/// Wooden mallet: warm fundamental, a quick bright overtone and a tiny knock.
inline std::vector<float> Marimba(float hz, float decay = 0.35f) {
    return Render(decay * 5, [=](float t, size_t) {
        float body = std::sin(TAU * hz * t) * Pluck(t, 0.002f, decay);
        float tone = 0.25f * std::sin(TAU * hz * 4.0f * t) * Pluck(t, 0.001f, decay * 0.18f);
        float knock = 0.15f * std::sin(TAU * hz * 9.2f * t) * Pluck(t, 0.0005f, 0.006f);
        return body + tone + knock;
    });
}

/// Music box tine: pure and long, with an inharmonic shimmer that fades first.
inline std::vector<float> MusicBox(float hz) {
    return Render(2.5, [=](float t, size_t) {
        return std::sin(TAU * hz * t) * Pluck(t, 0.002f, 0.7f) +
               0.3f * std::sin(TAU * hz * 4.1f * t) * Pluck(t, 0.001f, 0.12f) +
               0.12f * std::sin(TAU * hz * 6.9f * t) * Pluck(t, 0.001f, 0.05f);
    });
}

/// Round bass: a few odd harmonics with a short gate.
inline std::vector<float> Bass(float hz, float length) {
    return Render(length + 0.05, [=](float t, size_t) {
        float s = std::sin(TAU * hz * t) + 0.18f * std::sin(TAU * 2 * hz * t) + 0.08f * std::sin(TAU * 3 * hz * t);
        return s * Gate(t, 0.006f, length, 0.05f) * (0.7f + 0.3f * std::exp(-t / 0.15f));
    });
}

/// Soft square lead with a gentle vibrato that arrives after the attack.
inline std::vector<float> Lead(float hz, float length) {
    return Render(length + 0.06, [=](float t, size_t) {
        float vib = 1 + 0.004f * std::sin(TAU * 5.5f * t) * std::min(1.0f, t / 0.25f);
        float ph = TAU * hz * vib * t, s = 0;
        for (int k = 1; k <= 7; k += 2) s += std::sin(k * ph) / (k * k * 0.6f + 0.4f);
        return 0.8f * s * Gate(t, 0.015f, length, 0.06f);
    });
}

/// Slow soft chord pad note (sines, slight detune for warmth).
inline std::vector<float> Pad(float hz, float length) {
    return Render(length + 0.3, [=](float t, size_t) {
        float s = std::sin(TAU * hz * t) + std::sin(TAU * hz * 1.003f * t) + 0.3f * std::sin(TAU * 2 * hz * t);
        return 0.4f * s * Gate(t, 0.15f, length + 0.25f, 0.3f);
    });
}

inline std::vector<float> Kick() {
    return Render(0.35, [](float t, size_t) {
        // pitch falls from 118 Hz to 48 Hz; the phase is the integral of that sweep
        float ph = TAU * (48 * t + 70 * 0.03f * (1 - std::exp(-t / 0.03f)));
        return std::sin(ph) * Pluck(t, 0.002f, 0.11f);
    });
}

inline std::vector<float> WoodBlock(float hz = 1400) {
    return Render(0.12, [=](float t, size_t) {
        return (std::sin(TAU * hz * t) + 0.4f * std::sin(TAU * hz * 2.7f * t)) * Pluck(t, 0.0008f, 0.025f);
    });
}

inline std::vector<float> Shaker(uint32_t seed, float decay = 0.025f) {
    Noise n(seed);
    BandPass bp(7000, 1.2f);
    return Render(0.12, [&](float t, size_t) { return bp.Process(n.Next()) * Pluck(t, 0.004f, decay); });
}

inline std::vector<float> Clap(uint32_t seed) {
    Noise n(seed);
    BandPass bp(1600, 0.9f);
    return Render(0.25, [&](float t, size_t) {
        // three quick hand hits smeared into one
        float e = Pluck(t, 0.001f, 0.01f) + 0.7f * Pluck(std::max(0.0f, t - 0.011f), 0.001f, 0.012f) +
                  0.5f * Pluck(std::max(0.0f, t - 0.022f), 0.001f, 0.06f);
        return bp.Process(n.Next()) * e;
    });
}

} // namespace synth
