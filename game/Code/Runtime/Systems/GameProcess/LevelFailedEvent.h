#pragma once
#include "Code/Infrastructure/Data/DeathReason.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Tamblor::Code::Runtime::Systems::GameProcess {

/// The character died: how long the attempt took (as text), what killed it, the session and the level.
struct LevelFailedEvent {
    LevelFailedEvent(std::string executionTime, Infrastructure::Data::DeathReason killedBy, int32_t sessionNumber,
                     int32_t level)
        : ExecutionTime(std::move(executionTime)), KilledBy(killedBy), SessionNumber(sessionNumber), Level(level) {}
    std::string ExecutionTime;
    Infrastructure::Data::DeathReason KilledBy;
    int32_t SessionNumber;
    int32_t Level;
};

} // namespace Tamblor::Code::Runtime::Systems::GameProcess
