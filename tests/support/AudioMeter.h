#pragma once
// Measures for rendered audio (interleaved stereo float), so tests can hear what the game plays.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace audiotest {

inline double Rms(const std::vector<float>& s, size_t from = 0, size_t to = SIZE_MAX) {
    to = std::min(to, s.size());
    if (to <= from) return 0;
    double sum = 0;
    for (size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
    return std::sqrt(sum / double(to - from));
}

inline float Peak(const std::vector<float>& s) {
    float p = 0;
    for (float v : s) p = std::max(p, std::fabs(v));
    return p;
}

inline double ToDb(double rms) { return rms > 0 ? 20 * std::log10(rms) : -999; }

/// Per channel, the step between the last and first frame of a loop, and the largest step of the
/// sound itself within `window` frames either side of the seam.
struct Seam {
    float jump = 0;
    float nearby = 0;
};
inline Seam MeasureSeam(const std::vector<float>& s, int channels, size_t window) {
    Seam seam;
    size_t n = s.size() / channels;
    for (int c = 0; c < channels; ++c) {
        auto at = [&](size_t i) { return s[i * channels + c]; };
        seam.jump = std::max(seam.jump, std::fabs(at(0) - at(n - 1)));
        for (size_t i = 0; i + 1 < std::min(window, n); ++i)
            seam.nearby = std::max(seam.nearby, std::fabs(at(i + 1) - at(i)));
        for (size_t i = n - std::min(window, n); i + 1 < n; ++i)
            seam.nearby = std::max(seam.nearby, std::fabs(at(i + 1) - at(i)));
    }
    return seam;
}

/// The same, for 16-bit samples as clips keep them.
inline Seam MeasureSeam(const std::vector<int16_t>& pcm, int channels, size_t window) {
    std::vector<float> s(pcm.size());
    for (size_t i = 0; i < pcm.size(); ++i) s[i] = pcm[i] / 32768.0f;
    return MeasureSeam(s, channels, window);
}

} // namespace audiotest
