#pragma once
#include <string_view>

namespace Tamblor::Code::Infrastructure::Data {

/// Named constants shared by the game. No code reads GAME_SCENE_NAME; it is kept for content that names
/// the level scene family.
struct Constants {
    static constexpr std::string_view GAME_SCENE_NAME = "GameLevel";
};

} // namespace Tamblor::Code::Infrastructure::Data
