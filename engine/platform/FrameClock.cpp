/*
 * Turns the gap between successive performance counter readings into frame seconds.
 */
#include "engine/platform/FrameClock.h"

#include <SDL.h>

namespace engine::platform {

float RealFrameClock::NextFrameSeconds() {
    const uint64_t now = SDL_GetPerformanceCounter();
    if (_last == 0) {
        _last = now;
        return FixedFrameClock::DEFAULT_STEP;
    }
    const double seconds = static_cast<double>(now - _last) / static_cast<double>(SDL_GetPerformanceFrequency());
    // Moved before the cap, so time beyond it is dropped, not carried into the next frame.
    _last = now;
    if (seconds > MAX_FRAME_SECONDS) return MAX_FRAME_SECONDS;
    return static_cast<float>(seconds);
}

} // namespace engine::platform
