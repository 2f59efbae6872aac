#pragma once

#include <memory>
#include <string>

namespace engine::audio {
class AudioEngine;
} // namespace engine::audio

namespace engine::audio {

/// A mixing bus found by path. Its linear volume multiplies the volumes of the buses above it.
class AudioBus {
public:
    AudioBus() = default;
    bool IsValid() const;
    const std::string& Path() const { return _path; }
    /// Linear volume, 1 = as authored; negative or non-finite values count as 0.
    void SetVolume(float volume);
    float GetVolume() const;

private:
    friend class AudioEngine;
    AudioBus(std::weak_ptr<AudioEngine> engine, int mixerBus, std::string path)
        : _engine(std::move(engine)), _mixerBus(mixerBus), _path(std::move(path)) {}
    std::weak_ptr<AudioEngine> _engine;
    int _mixerBus = -1;
    std::string _path;
};

} // namespace engine::audio
