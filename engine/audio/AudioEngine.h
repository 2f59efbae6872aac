#pragma once
#include "engine/audio/AudioBus.h"
#include "engine/audio/EventInstance.h"
#include "engine/audio/EventReference.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/PlaybackState.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine::audio {

class AudioOutput;

/// The audio middleware: a sound bank, its buses, event instances and one-shots, mixed by our own
/// Mixer into a device (SDL_mixer), into nothing (silent) or into memory (offline). Lives on the
/// main thread; `Update` once a frame moves instance states on (the audio system calls it).
class AudioEngine : public std::enable_shared_from_this<AudioEngine> {
public:
    /// Stereo pan reaches its widest this far (world units) left or right of the listener.
    static constexpr float PAN_DISTANCE = 15.0f;
    static constexpr float MAX_PAN = 0.75f;
    /// Spatial sounds play at full volume within this distance, then fall off gently.
    static constexpr float FULL_VOLUME_DISTANCE = 12.0f;
    static constexpr float ROLLOFF_DISTANCE = 12.0f;

    struct Settings {
        std::string bankPath;
        std::string soundDir;
        OutputMode output = OutputMode::Auto;
    };
    /// Loads the bank and opens the output. With Auto and no device, falls back to silent with one warning.
    static std::shared_ptr<AudioEngine> Create(const Settings& settings);
    static std::shared_ptr<AudioEngine> Create(SoundBank bank, OutputMode output);
    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    /// True when a sound device plays the mix.
    bool HasDevice() const { return _output != nullptr; }
    OutputMode Mode() const { return _mode; }
    std::string DescribeOutput() const;

    /// The bus with that path; an invalid bus (volume changes ignored) and a warning if there is none.
    AudioBus GetBus(const std::string& path);
    /// A new, not started instance; invalid (every call a no-op) for an unknown or empty reference.
    EventInstance CreateInstance(const EventReference& event);
    /// Starts the event once at a world position and lets it go.
    void PlayOneShot(const EventReference& event, Vec2 position);
    void SetListenerPosition(Vec2 position) { _listener = position; }
    Vec2 ListenerPosition() const { return _listener; }

    /// Moves time on by `dt` real seconds: silent and offline outputs mix that much, then instance
    /// states follow what was played.
    void Update(float dt);

    /// Offline output: the stereo mix since creation or the last ClearCapture.
    const std::vector<float>& Captured() const { return _capture; }
    void ClearCapture() { _capture.clear(); }
    bool WriteCapture(const std::string& path, std::string& error) const;

    const SoundBank& Bank() const { return _bank; }
    Mixer& GetMixer() { return _mixer; }
    /// Instances alive (created and not yet released and finished).
    size_t InstanceCount() const { return _instances.size(); }
    /// Instances of the event that are starting or playing (what is heard now or from the next mix).
    size_t PlayingCount(const std::string& eventPath) const;

private:
    friend class EventInstance;
    friend class AudioBus;
    struct Layer {
        const SoundEntry* entry = nullptr;
        Mixer::VoiceId voice = 0;
        float fade = 1;
    };
    struct Instance {
        const EventDesc* desc = nullptr;
        PlaybackState state = PlaybackState::Stopped;
        bool released = false;
        std::vector<float> parameters;
        std::vector<Layer> layers;
        bool hasPosition = false;
        Vec2 position{};
        float volume = 1;
        float stopFade = 1;
    };
    AudioEngine(SoundBank bank, OutputMode mode);

    Instance* Find(uint64_t id);
    bool AtInstanceLimit(const Instance& inst) const;
    void Start(uint64_t id);
    void Stop(uint64_t id, StopMode mode);
    void Release(uint64_t id);
    PlaybackState State(uint64_t id) const;
    bool SetParameter(uint64_t id, const std::string& name, float value);
    float GetParameter(uint64_t id, const std::string& name) const;
    void SetPosition(uint64_t id, Vec2 position);
    void SetVolume(uint64_t id, float volume);
    bool IsLive(uint64_t id) const { return _instances.count(id) != 0; }

    bool LayerAudible(const Instance& inst, const Layer& layer) const;
    void ApplyGains(Instance& inst);
    void StopVoices(Instance& inst);
    void Advance(Instance& inst, float dt);
    uint32_t NextRandom();

    SoundBank _bank;
    OutputMode _mode;
    Mixer _mixer;
    std::vector<int> _mixerBus; // bank bus index -> mixer bus
    std::unique_ptr<AudioOutput> _output;
    std::unordered_map<uint64_t, Instance> _instances;
    uint64_t _nextId = 1;
    Vec2 _listener{};
    double _frameDebt = 0;
    std::vector<float> _scratch;
    std::vector<float> _capture;
    std::set<std::string> _warned;
    uint32_t _random = 0x9e3779b9u;
};

} // namespace engine::audio
