#pragma once
#include "Code/Infrastructure/Data/EnumText.h"

#include <cstdint>

namespace Tamblor::Code::Infrastructure::Data {

/// Why the character died. The lose window indexes its reason texts by the value; analytics sends the name.
enum class DeathReason : int32_t {
    HeavyTool = 0,
    Enemy = 1,
    Falling = 2,
};

template <> struct EnumText<DeathReason> {
    static constexpr std::array<std::string_view, 3> NAMES = {"HeavyTool", "Enemy", "Falling"};
};

} // namespace Tamblor::Code::Infrastructure::Data
