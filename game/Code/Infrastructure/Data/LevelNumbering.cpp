/*
 * Converts level numbers to scene values, one apart, and chooses which level follows another.
 */
#include "Code/Infrastructure/Data/LevelNumbering.h"

namespace Tamblor::Code::Infrastructure::Data {

std::optional<SceneID> LevelNumbering::SceneOfLevel(int levelNumber) {
    if (levelNumber < 1 || levelNumber > LEVEL_COUNT) return std::nullopt;
    return static_cast<SceneID>(levelNumber + 1);
}

bool LevelNumbering::IsLevel(SceneID scene) {
    const int v = static_cast<int>(scene);
    return v >= static_cast<int>(SceneID::Level01) && v <= MAX_LEVEL_ID;
}

SceneID LevelNumbering::NextLevel(SceneID current, bool randomLevelMode, engine::Random& random) {
    const long long next = static_cast<long long>(current) + 1;
    // Range excludes its upper bound, hence the + 1: draws run from 3 to 20. After Level20 (21),
    // next is 22, which exceeds 21 and forces a draw.
    if (next > MAX_LEVEL_ID || randomLevelMode)
        return static_cast<SceneID>(random.Range(RANDOM_LEVEL_MIN, RANDOM_LEVEL_MAX + 1));
    return static_cast<SceneID>(next);
}

} // namespace Tamblor::Code::Infrastructure::Data
