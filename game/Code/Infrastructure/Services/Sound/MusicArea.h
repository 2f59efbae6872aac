#pragma once
#include <cstdint>

namespace Tamblor::Code::Infrastructure::Services::Sound {

/// Values of the game music's "area" parameter: which of its two sections plays.
enum class MusicArea : int32_t {
    FirstArea = 0,
    SecondArea = 1,
};

} // namespace Tamblor::Code::Infrastructure::Services::Sound
