#pragma once
#include <cstdint>

namespace engine {

/// The world's clock: scaled and unscaled time, the time scale and the fixed physics step.
class Time {
public:
    static constexpr float DEFAULT_FIXED_STEP = 0.02f;
    /// At most this many physics steps run in one frame; the rest of a long hitch is dropped.
    static constexpr int MAX_STEPS_PER_FRAME = 8;

    float DeltaTime() const { return _inPhysicsStep ? _fixedDeltaTime : _deltaTime; }
    float UnscaledDeltaTime() const { return _unscaledDeltaTime; }
    float FixedDeltaTime() const { return _fixedDeltaTime; }
    float TimeScale() const { return _timeScale; }
    /// Sets the global time scale; 0 stops physics, game-time routines and scaled tweens.
    void SetTimeScale(float scale) { _timeScale = scale < 0 ? 0 : scale; }
    void SetFixedDeltaTime(float step) { _fixedDeltaTime = step > 0 ? step : DEFAULT_FIXED_STEP; }
    double TimeSinceStart() const { return _time; }
    double UnscaledTimeSinceStart() const { return _unscaledTime; }
    uint64_t FrameCount() const { return _frameCount; }
    uint64_t PhysicsStepCount() const { return _physicsStepCount; }
    bool InPhysicsStep() const { return _inPhysicsStep; }

private:
    friend class World;
    float _deltaTime = 0;
    float _unscaledDeltaTime = 0;
    float _fixedDeltaTime = DEFAULT_FIXED_STEP;
    float _timeScale = 1;
    double _time = 0;
    double _unscaledTime = 0;
    double _accumulator = 0;
    uint64_t _frameCount = 0;
    uint64_t _physicsStepCount = 0;
    bool _inPhysicsStep = false;
};

} // namespace engine
