#pragma once
#include <chrono>

namespace engine::platform {

/// The wall clock in UTC. Game code asks this instead of the system so tests can fix the date.
class UtcClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    virtual ~UtcClock() = default;
    /// The current time in UTC.
    virtual TimePoint Now() const = 0;
};

/// The device's real clock.
class SystemUtcClock final : public UtcClock {
public:
    TimePoint Now() const override { return std::chrono::system_clock::now(); }
};

} // namespace engine::platform
