#pragma once
#include "Code/Infrastructure/Data/EnumText.h"

#include <cstdint>

namespace Tamblor::Code::Infrastructure::Data {

/// The scenes. A scene is loaded by the member name; level n is the member Level<nn> with value n + 1.
/// Level numbers shown to the player and level counters are not SceneID values: see LevelNumbering.
enum class SceneID : int32_t {
    BootstrapScene = 0, // also "no particular level" when a scene is loaded by name
    MainMenuScene = 1,
    Level01 = 2,
    Level02 = 3,
    Level03 = 4,
    Level04 = 5,
    Level05 = 6,
    Level06 = 7,
    Level07 = 8,
    Level08 = 9,
    Level09 = 10,
    Level10 = 11,
    Level11 = 12,
    Level12 = 13,
    Level13 = 14,
    Level14 = 15,
    Level15 = 16,
    Level16 = 17,
    Level17 = 18,
    Level18 = 19,
    Level19 = 20,
    Level20 = 21,
};

template <> struct EnumText<SceneID> {
    static constexpr std::array<std::string_view, 22> NAMES = {
        "BootstrapScene", "MainMenuScene", "Level01", "Level02", "Level03", "Level04", "Level05", "Level06",
        "Level07",        "Level08",       "Level09", "Level10", "Level11", "Level12", "Level13", "Level14",
        "Level15",        "Level16",       "Level17", "Level18", "Level19", "Level20",
    };
};

} // namespace Tamblor::Code::Infrastructure::Data
