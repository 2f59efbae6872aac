#pragma once
#include "Code/Infrastructure/Data/EnumText.h"

#include <cstdint>

namespace Tamblor::Code::Infrastructure::Data {

/// The one animation state of star and coin pick-ups, addressed by name like the character's.
enum class CollectableAnimationName : uint8_t {
    Idle = 0,
};

template <> struct EnumText<CollectableAnimationName> {
    static constexpr std::array<std::string_view, 1> NAMES = {"Idle"};
};

} // namespace Tamblor::Code::Infrastructure::Data
