#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::audio {

/// Decoded PCM at the mixer's rate: interleaved 16-bit samples, one or two channels. Kept in the
/// files' own 16 bits (half the memory of floats; the music and ambience loops are long) and turned
/// into floats as they are mixed.
struct AudioClip {
    static constexpr int SAMPLE_RATE = 44100;
    /// A sample's value as a float in [-1, 1).
    static constexpr float PCM_SCALE = 1.0f / 32768.0f;

    std::string name;
    int channels = 1;
    std::vector<int16_t> samples;

    /// The 16-bit sample nearest to a float one (clipped to [-1, 1]).
    static int16_t FromFloat(float sample);
    float Sample(size_t index) const { return samples[index] * PCM_SCALE; }

    int64_t Frames() const { return channels > 0 ? static_cast<int64_t>(samples.size()) / channels : 0; }
    float Seconds() const { return static_cast<float>(Frames()) / SAMPLE_RATE; }

    /// Reads a WAV file, converted to 16 bits at SAMPLE_RATE only if it is not already (mono stays
    /// mono, more channels are folded to stereo). On failure returns nullptr and sets `error`.
    static std::shared_ptr<AudioClip> LoadWav(const std::string& path, std::string& error);
};

/// Writes interleaved float samples as a 16-bit PCM WAV file (clipped to [-1, 1]).
bool WriteWav(const std::string& path, const float* samples, int64_t frames, int channels, int sampleRate,
              std::string& error);

} // namespace engine::audio
