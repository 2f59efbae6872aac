#pragma once
#include <cstdint>
#include <string>
#include <utility>

namespace Tamblor::Code::Runtime::Systems::GameProcess {

/// The level was won (or skipped): how long it took (as text), the stars collected, the attempt number,
/// the session and the level. Note the constructor takes the level before the session number.
struct LevelCompletedEvent {
    LevelCompletedEvent(std::string executionTime, int32_t starsCount, int32_t battleNumber, int32_t level,
                        int32_t sessionNumber)
        : ExecutionTime(std::move(executionTime)), StarsCount(starsCount), BattleNumber(battleNumber),
          SessionNumber(sessionNumber), Level(level) {}
    std::string ExecutionTime;
    int32_t StarsCount;
    int32_t BattleNumber;
    int32_t SessionNumber;
    int32_t Level;
};

} // namespace Tamblor::Code::Runtime::Systems::GameProcess
