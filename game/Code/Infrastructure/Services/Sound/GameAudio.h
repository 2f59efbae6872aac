#pragma once
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

#include <string>

namespace Tamblor::Code::Infrastructure::Services::Sound {

/// Where the game's audio content lives, and the one call that gives a world its audio.
class GameAudio {
public:
    static std::string BankPath();
    static std::string SoundFolder();
    static std::string CatalogPath();
    /// Loads the game's bank and adds the audio system to the world. Auto plays on the sound device
    /// (silent, with one warning, when none opens); headless runs that must be repeatable pass Silent,
    /// so sounds end by game frames rather than by the device's clock.
    static engine::audio::AudioSystem& Install(engine::World& world,
                                               engine::audio::OutputMode output = engine::audio::OutputMode::Auto);
};

} // namespace Tamblor::Code::Infrastructure::Services::Sound
