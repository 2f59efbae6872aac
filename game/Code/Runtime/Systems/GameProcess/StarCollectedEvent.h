#pragma once
#include <cstdint>

namespace Tamblor::Code::Runtime::Systems::GameProcess {

/// A star was picked up: how many stars the level has given so far.
struct StarCollectedEvent {
    explicit StarCollectedEvent(int32_t starNumber) : StarNumber(starNumber) {}
    int32_t StarNumber;
};

} // namespace Tamblor::Code::Runtime::Systems::GameProcess
