#pragma once
// Small synthesis toolkit for the game's sounds: buffers that can wrap (for loops), oscillators,
// envelopes, noise and filters. Everything is deterministic: the same recipe gives the same file.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace synth {

constexpr int RATE = 44100;
constexpr float TAU = 6.28318530718f;

inline float MidiToHz(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }
inline int64_t Frames(double seconds) { return static_cast<int64_t>(seconds * RATE + 0.5); }

/// A mono or stereo buffer. A looping buffer wraps writes past its end to its start, so a note
/// that rings over the loop point is heard at the beginning and the loop joins without a seam.
struct Buffer {
    int channels = 1;
    bool wrap = false;
    std::vector<float> data;
    Buffer(double seconds, int ch, bool loop) : channels(ch), wrap(loop), data(Frames(seconds) * ch, 0.0f) {}
    int64_t FrameCount() const { return static_cast<int64_t>(data.size()) / channels; }
    void Add(int64_t frame, float left, float right) {
        int64_t n = FrameCount();
        if (wrap)
            frame = ((frame % n) + n) % n;
        else if (frame < 0 || frame >= n)
            return;
        if (channels == 1)
            data[frame] += 0.5f * (left + right);
        else {
            data[2 * frame] += left;
            data[2 * frame + 1] += right;
        }
    }
    /// Adds a mono signal at `start` seconds with gain and pan (-1..1, constant power).
    void Mix(const std::vector<float>& mono, double start, float gain = 1, float pan = 0) {
        float a = (pan + 1) * 0.25f * 3.14159265f;
        float gl = gain * std::cos(a) * 1.41421356f, gr = gain * std::sin(a) * 1.41421356f;
        gl = std::min(gl, gain * 1.2f);
        gr = std::min(gr, gain * 1.2f);
        int64_t s = Frames(start);
        for (size_t i = 0; i < mono.size(); ++i) Add(s + static_cast<int64_t>(i), mono[i] * gl, mono[i] * gr);
    }
    float Peak() const {
        float p = 0;
        for (float v : data) p = std::max(p, std::fabs(v));
        return p;
    }
    void Scale(float g) {
        for (float& v : data) v *= g;
    }
    void Normalize(float peak) {
        float p = Peak();
        if (p > 0) Scale(peak / p);
    }
    /// Short fades at both ends of a one-shot, so it never starts or ends on a step.
    void FadeEdges(double inSeconds = 0.002, double outSeconds = 0.01) {
        int64_t n = FrameCount(), fi = Frames(inSeconds), fo = Frames(outSeconds);
        for (int64_t i = 0; i < n; ++i) {
            float g = 1;
            if (i < fi) g = static_cast<float>(i) / fi;
            if (n - 1 - i < fo) g = std::min(g, static_cast<float>(n - 1 - i) / fo);
            for (int c = 0; c < channels; ++c) data[i * channels + c] *= g;
        }
    }
};

/// Deterministic white noise in [-1, 1].
struct Noise {
    uint32_t state;
    explicit Noise(uint32_t seed) : state(seed * 2654435761u + 1) {}
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
};

struct OnePoleLowPass {
    float a = 0, y = 0;
    explicit OnePoleLowPass(float cutoff) : a(1.0f - std::exp(-TAU * cutoff / RATE)) {}
    float Process(float x) { return y += a * (x - y); }
};

/// Band-pass biquad (constant peak gain).
struct BandPass {
    float b0, b2, a1, a2, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    BandPass(float centre, float q) { Set(centre, q); }
    void Set(float centre, float q) {
        float w = TAU * std::clamp(centre, 20.0f, RATE * 0.45f) / RATE;
        float alpha = std::sin(w) / (2 * q), a0 = 1 + alpha;
        b0 = alpha / a0;
        b2 = -alpha / a0;
        a1 = -2 * std::cos(w) / a0;
        a2 = (1 - alpha) / a0;
    }
    float Process(float x) {
        float y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

/// Attack then exponential decay.
inline float Pluck(float t, float attack, float decay) {
    return t < attack ? t / attack : std::exp(-(t - attack) / decay);
}
/// Attack, hold at 1, then release over `release` seconds ending at `length`.
inline float Gate(float t, float attack, float length, float release) {
    if (t < attack) return t / attack;
    if (t > length) return 0;
    if (t > length - release) return (length - t) / release;
    return 1;
}

/// Renders `seconds` of a mono signal f(t, i).
template <class F> std::vector<float> Render(double seconds, F&& f) {
    std::vector<float> out(Frames(seconds));
    for (size_t i = 0; i < out.size(); ++i) out[i] = f(static_cast<float>(i) / RATE, i);
    return out;
}

/// Makes a continuous texture loop: `source` holds the loop plus `overlap` seconds more; the extra
/// tail is cross-faded into the head, so the last sample runs straight into the first.
inline void FoldTail(std::vector<float>& source, int channels, double overlap) {
    int64_t x = Frames(overlap);
    int64_t n = static_cast<int64_t>(source.size()) / channels - x;
    for (int64_t i = 0; i < x; ++i) {
        float t = static_cast<float>(i) / x;
        float in = std::sin(t * 1.5707963f), out = std::cos(t * 1.5707963f);
        for (int c = 0; c < channels; ++c)
            source[i * channels + c] = source[i * channels + c] * in + source[(n + i) * channels + c] * out;
    }
    source.resize(n * channels);
}

bool WriteWav16(const std::string& path, const std::vector<float>& data, int channels);

} // namespace synth
