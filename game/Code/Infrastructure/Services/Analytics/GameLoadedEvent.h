#pragma once
#include <cstdint>

namespace Tamblor::Code::Infrastructure::Services::Analytics {

/// A run started: its session number and the device's memory in megabytes.
struct GameLoadedEvent {
    GameLoadedEvent(int32_t sessionNumber, int32_t RAMsize) : SessionNumber(sessionNumber), RAM(RAMsize) {}
    int32_t SessionNumber;
    int32_t RAM;
};

} // namespace Tamblor::Code::Infrastructure::Services::Analytics
