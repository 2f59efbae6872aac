#pragma once
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace engine::audio {

/// Settings of one playing sound.
struct VoiceParams {
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    float gain = 1; // linear
    float pan = 0;  // -1 left .. 1 right
    int bus = 0;
};

/// The sample mixer shared by every output (device, silent, offline): voices play clips through a
/// tree of buses into interleaved stereo float. Gain and pan changes are ramped over one block so
/// nothing clicks; a stopped voice fades out over one block. Every method may be called from any
/// thread (the device pulls Render from its own).
class Mixer {
public:
    static constexpr int CHANNELS = 2;
    /// Frames over which gain changes are ramped (about 5.8 ms at 44.1 kHz).
    static constexpr int BLOCK = 256;
    using VoiceId = uint64_t;

    Mixer();
    /// A new bus under `parent` (the root bus 0 always exists); returns its index.
    int AddBus(int parent);
    void SetBusVolume(int bus, float volume);
    float BusVolume(int bus) const;
    /// The product of the bus's volume and those of its ancestors.
    float EffectiveBusVolume(int bus) const;

    VoiceId Play(const VoiceParams& params);
    void SetGain(VoiceId id, float gain);
    void SetPan(VoiceId id, float pan);
    /// Fades the voice out over one block, then frees it.
    void Stop(VoiceId id);
    /// True until the voice ended (a one-shot reached its end) or was stopped.
    bool IsActive(VoiceId id) const;
    /// Frames of the voice rendered so far (loops keep counting).
    int64_t FramesPlayed(VoiceId id) const;
    int ActiveVoiceCount() const;

    /// Writes `frames` stereo frames of the mix into `out` (overwrites).
    void Render(float* out, int frames);
    /// The master limiter holds the mix below LIMITER_CEILING: its gain drops at once on a peak and
    /// recovers over about LIMITER_RELEASE seconds. The lowest gain since the last reset tells how hard it
    /// had to work (1: never touched).
    static constexpr float LIMITER_CEILING = 0.98f;
    static constexpr float LIMITER_RELEASE = 0.15f;
    float LowestLimiterGain() const;
    void ResetLimiterStats();

private:
    enum class VoiceState : uint8_t { Free, Playing, Stopping };
    struct Voice {
        VoiceParams params;
        VoiceState state = VoiceState::Free;
        uint32_t generation = 1;
        int64_t position = 0;
        int64_t played = 0;
        float curLeft = 0, curRight = 0;
        bool primed = false; // first block starts at the target gain instead of ramping from 0
    };
    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;
    void TargetGains(const Voice& v, const std::vector<float>& busGains, float& left, float& right) const;
    void MixVoice(Voice& v, float* out, int frames, float targetLeft, float targetRight);
    void Limit(float* out, int frames);

    mutable std::mutex _mutex;
    std::vector<Voice> _voices;
    std::vector<int> _busParent;
    std::vector<float> _busVolume;
    std::vector<float> _busScratch;
    float _limiterGain = 1;
    float _lowestLimiterGain = 1;
};

} // namespace engine::audio
