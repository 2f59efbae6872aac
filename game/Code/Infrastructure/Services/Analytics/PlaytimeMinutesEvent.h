#pragma once
#include <cstdint>

namespace Tamblor::Code::Infrastructure::Services::Analytics {

/// One more whole minute of real time in this run: the minutes of this run, of all runs, and the
/// average frame rate so far.
struct PlaytimeMinutesEvent {
    PlaytimeMinutesEvent(int32_t sessionNumber, int32_t localMinute, int32_t cumulativeMinutem, int32_t fps)
        : SessionNumber(sessionNumber), Minute(localMinute), CumulativeMinute(cumulativeMinutem), FPS(fps) {}
    int32_t SessionNumber;
    int32_t Minute;
    int32_t CumulativeMinute;
    int32_t FPS;
};

} // namespace Tamblor::Code::Infrastructure::Services::Analytics
