#pragma once

namespace engine::platform {

/// Short vibrations with a global on switch (off until switched on). This base has no device: it only
/// counts the pulses it would give, which is what tests read. SdlHaptics drives real hardware.
class Haptics {
public:
    virtual ~Haptics() = default;

    void SetEnabled(bool enabled) { _enabled = enabled; }
    bool IsEnabled() const { return _enabled; }
    /// One short default pulse when switched on; nothing otherwise.
    void Vibrate() {
        if (!_enabled) return;
        ++_pulseCount;
        Pulse();
    }
    /// Pulses given while switched on, since creation.
    int PulseCount() const { return _pulseCount; }

protected:
    /// Gives the pulse on the device; the default has none.
    virtual void Pulse() {}

private:
    bool _enabled = false;
    int _pulseCount = 0;
};

} // namespace engine::platform
