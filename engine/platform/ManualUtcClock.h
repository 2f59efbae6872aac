#pragma once
#include "engine/platform/UtcClock.h"

namespace engine::platform {

/// A clock that only moves when told to (tests, recorded runs).
class ManualUtcClock final : public UtcClock {
public:
    explicit ManualUtcClock(TimePoint start = TimePoint{}) : _now(start) {}
    TimePoint Now() const override { return _now; }
    void Set(TimePoint t) { _now = t; }
    void Advance(std::chrono::system_clock::duration d) { _now += d; }

private:
    TimePoint _now;
};

} // namespace engine::platform
