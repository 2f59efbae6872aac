#pragma once
#include "Code/Infrastructure/Data/EnumText.h"

#include <cstdint>

namespace Tamblor::Code::Infrastructure::Data {

/// Animation states of the character and the enemies; the animators' state names are these member names.
enum class CharacterAnimationName : uint8_t {
    Idle = 0,
    Run = 1,
    Jump = 2,
    Die = 3,
    Slide = 4,
    Roll = 5,
    Landing = 6,
    Fall = 7,
    Concrete = 8,
    Attack = 9,
    Push = 10,
    Nail = 11,
};

template <> struct EnumText<CharacterAnimationName> {
    static constexpr std::array<std::string_view, 12> NAMES = {
        "Idle", "Run", "Jump", "Die", "Slide", "Roll", "Landing", "Fall", "Concrete", "Attack", "Push", "Nail",
    };
};

} // namespace Tamblor::Code::Infrastructure::Data
