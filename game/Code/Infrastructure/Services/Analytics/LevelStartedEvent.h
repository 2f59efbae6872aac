#pragma once
#include <cstdint>

namespace Tamblor::Code::Infrastructure::Services::Analytics {

/// A level started: the level number shown to the player, how many levels this run has started, and
/// whether it was drawn at random.
struct LevelStartedEvent {
    LevelStartedEvent(int32_t levelNumber, int32_t levelCount, bool levelRandom)
        : LevelNumber(levelNumber), LevelCount(levelCount), LevelRandom(levelRandom) {}
    int32_t LevelNumber;
    int32_t LevelCount;
    bool LevelRandom;
};

} // namespace Tamblor::Code::Infrastructure::Services::Analytics
