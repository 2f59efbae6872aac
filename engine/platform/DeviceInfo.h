#pragma once
#include "engine/platform/UtcClock.h"

#include <string>

namespace engine::platform {

class PreferenceStore;

/// What the game may know about the device: memory size, a stable anonymous id and the UTC clock.
class DeviceInfo {
public:
    /// Key under which the device id is kept in the preference store.
    static constexpr const char* DEVICE_ID_KEY = "DeviceId";

    /// The store and clock must outlive this object.
    DeviceInfo(PreferenceStore& store, const UtcClock& clock) : _store(store), _clock(clock) {}

    /// The device's memory in megabytes, as SDL reports it.
    int SystemMemoryMb() const;
    /// A random id made on the first call ever and kept in the preference store, so it stays the same
    /// across runs. A stored value that is not an id made here is replaced. If it cannot be stored, the
    /// new id still holds for this run (logged).
    const std::string& DeviceId();
    /// The current time in UTC.
    UtcClock::TimePoint UtcNow() const { return _clock.Now(); }
    const UtcClock& Clock() const { return _clock; }

    /// True for the form DeviceId makes: 32 lowercase hex digits in 8-4-4-4-12 groups.
    static bool IsValidDeviceId(const std::string& id);
    /// A fresh random id from the operating system's random source.
    static std::string NewDeviceId();

private:
    PreferenceStore& _store;
    const UtcClock& _clock;
    std::string _deviceId;
};

} // namespace engine::platform
