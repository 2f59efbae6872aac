#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::audio {

/// Decoded PCM at the mixer's rate: interleaved float samples, one or two channels.
struct AudioClip {
    static constexpr int SAMPLE_RATE = 44100;

    std::string name;
    int channels = 1;
    std::vector<float> samples;

    int64_t Frames() const { return channels > 0 ? static_cast<int64_t>(samples.size()) / channels : 0; }
    float Seconds() const { return static_cast<float>(Frames()) / SAMPLE_RATE; }

    /// Reads a WAV file and converts it to float at SAMPLE_RATE (mono stays mono, more channels
    /// are folded to stereo). On failure returns nullptr and sets `error`.
    static std::shared_ptr<AudioClip> LoadWav(const std::string& path, std::string& error);
};

/// Writes interleaved float samples as a 16-bit PCM WAV file (clipped to [-1, 1]).
bool WriteWav(const std::string& path, const float* samples, int64_t frames, int channels, int sampleRate,
              std::string& error);

} // namespace engine::audio
