#pragma once
#include "Code/Infrastructure/Data/SceneID.h"

#include "engine/core/Random.h"

#include <optional>

namespace Tamblor::Code::Infrastructure::Data {

/// The numbers that describe a level, kept apart:
///   - a SceneID value (level n is SceneID n + 1; the scene is named after the member),
///   - the number shown to the player (SceneID value - 1),
///   - counters such as the progress's level number or attempt number, which are plain ints and never
///     pass through here.
class LevelNumbering {
public:
    static constexpr int LEVEL_COUNT = 20;
    /// The last level; continuing after it draws a random level.
    static constexpr int MAX_LEVEL_ID = static_cast<int>(SceneID::Level20);
    /// Random levels are drawn from Level02 to Level19 inclusive: never the first or the last one.
    static constexpr int RANDOM_LEVEL_MIN = static_cast<int>(SceneID::Level02);
    static constexpr int RANDOM_LEVEL_MAX = static_cast<int>(SceneID::Level19);

    /// SceneID of level n (1..20); none outside that range.
    static std::optional<SceneID> SceneOfLevel(int levelNumber);
    /// Level number shown to the player for a SceneID value (Level01 shows 1).
    static int DisplayedNumber(SceneID scene) { return static_cast<int>(scene) - 1; }
    /// True for Level01..Level20.
    static bool IsLevel(SceneID scene);
    /// The level to continue with after `current`: the next one, or a random one from Level02..Level19
    /// once past the last level or in random-level mode.
    static SceneID NextLevel(SceneID current, bool randomLevelMode, engine::Random& random);
};

} // namespace Tamblor::Code::Infrastructure::Data
