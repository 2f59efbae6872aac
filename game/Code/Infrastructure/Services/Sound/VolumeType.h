#pragma once
#include <cstdint>

namespace Tamblor::Code::Infrastructure::Services::Sound {

/// The four volume channels; each drives one bus and one saved setting.
enum class VolumeType : int32_t {
    Master = 0,        // "bus:/", soundVolume
    Music_Channel = 1, // "bus:/Music_Channel", musicVolume
    Ambience = 2,      // "bus:/Ambient_Channel", ambienceVolume
    SFX = 3,           // "bus:/Sound_FX_Channel", sfxVolume
};

} // namespace Tamblor::Code::Infrastructure::Services::Sound
