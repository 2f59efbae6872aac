#include "engine/audio/AudioOutput.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace engine::audio {

namespace {

// SDL_mixer plays, our mixer makes the samples: the music hook hands us the device buffer, and
// SDL converts from float stereo at our rate to whatever the hardware wants.
class SdlMixerOutput final : public AudioOutput {
public:
    explicit SdlMixerOutput(Mixer& mixer) : _mixer(mixer) {}
    ~SdlMixerOutput() override {
        Mix_HookMusic(nullptr, nullptr);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    std::string Describe() const override {
        const char* driver = SDL_GetCurrentAudioDriver();
        return std::string("SDL_mixer on ") + (driver ? driver : "?");
    }
    static void Callback(void* user, Uint8* stream, int length) {
        auto* self = static_cast<SdlMixerOutput*>(user);
        self->_mixer.Render(reinterpret_cast<float*>(stream),
                            length / static_cast<int>(sizeof(float) * Mixer::CHANNELS));
    }

private:
    Mixer& _mixer;
};

} // namespace

std::unique_ptr<AudioOutput> AudioOutput::OpenSdlMixer(Mixer& mixer, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudioDevice(AudioClip::SAMPLE_RATE, AUDIO_F32SYS, Mixer::CHANNELS, 1024, nullptr, 0) < 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    auto output = std::make_unique<SdlMixerOutput>(mixer);
    Mix_HookMusic(&SdlMixerOutput::Callback, output.get());
    return output;
}

} // namespace engine::audio
