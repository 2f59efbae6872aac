#pragma once

#include <memory>
#include <string>

namespace engine::audio {
class Mixer;
} // namespace engine::audio

namespace engine::audio {

/// A sound device that pulls the mix from a Mixer on its own thread while it lives.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual std::string Describe() const = 0;

    /// Opens the default device through SDL_mixer and hooks the mixer into it; nullptr and `error`
    /// when no device opens (no driver, no hardware, a busy device).
    static std::unique_ptr<AudioOutput> OpenSdlMixer(Mixer& mixer, std::string& error);
};

} // namespace engine::audio
