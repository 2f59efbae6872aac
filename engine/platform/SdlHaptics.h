#pragma once
#include "engine/platform/Haptics.h"

struct _SDL_Haptic;

namespace engine::platform {

/// Pulses through rumble of every open game controller, or else the first haptic device (a phone's
/// vibrator). Does nothing where neither exists or SDL's subsystems are not running.
class SdlHaptics final : public Haptics {
public:
    static constexpr unsigned PULSE_MS = 40;
    static constexpr float PULSE_STRENGTH = 0.6f;

    SdlHaptics() = default;
    ~SdlHaptics() override;
    SdlHaptics(const SdlHaptics&) = delete;
    SdlHaptics& operator=(const SdlHaptics&) = delete;

protected:
    void Pulse() override;

private:
    _SDL_Haptic* _device = nullptr;
    bool _deviceTried = false;
};

} // namespace engine::platform
