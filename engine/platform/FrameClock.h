#pragma once
#include <cstdint>

namespace engine::platform {

/// Measures frames for the application's loop.
class FrameClock {
public:
    virtual ~FrameClock() = default;
    /// Seconds to give the frame about to run.
    virtual float NextFrameSeconds() = 0;
};

/// Every frame lasts the same time: headless runs, replays and tests repeat exactly.
class FixedFrameClock final : public FrameClock {
public:
    static constexpr float DEFAULT_STEP = 1.0f / 60.0f;
    explicit FixedFrameClock(float step = DEFAULT_STEP) : _step(step > 0 ? step : DEFAULT_STEP) {}
    float NextFrameSeconds() override { return _step; }

private:
    float _step;
};

/// Real time since the previous frame, from SDL's performance counter. The first frame gets one nominal
/// frame; a long stall (a debugger, a dragged window) counts as at most MAX_FRAME_SECONDS.
class RealFrameClock final : public FrameClock {
public:
    static constexpr float MAX_FRAME_SECONDS = 0.25f;
    float NextFrameSeconds() override;

private:
    uint64_t _last = 0;
};

} // namespace engine::platform
