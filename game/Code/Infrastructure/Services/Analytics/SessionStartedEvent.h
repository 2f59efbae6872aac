#pragma once
#include <cstdint>

namespace Tamblor::Code::Infrastructure::Services::Analytics {

/// The first run ever started.
struct SessionStartedEvent {
    explicit SessionStartedEvent(int32_t sessionNumber) : SessionNumber(sessionNumber) {}
    int32_t SessionNumber;
};

} // namespace Tamblor::Code::Infrastructure::Services::Analytics
