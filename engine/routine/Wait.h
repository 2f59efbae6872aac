#pragma once
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

#include <functional>

namespace engine::routine {

enum class WaitKind { None, GameTime, RealTime, NextFrame, EndOfFrame, Condition, OtherRoutine };

/// What a suspended routine waits for; filled by the awaitables below.
struct WaitRequest {
    WaitKind kind = WaitKind::None;
    double seconds = 0;
    std::function<bool()> condition; // resume once it returns true
    RoutineHandle other;
};

/// Suspends the routine owning `frame` until the request is met (called by the awaitables).
void Suspend(Routine::FrameHandle frame, WaitRequest request);

// Every wait resumes in a later frame than the one it began in, except EndOfFrame (the end of the
// current frame) and WaitUntil / WaitWhile / WaitFor when they already hold (no wait at all).

/// N seconds of game time: scaled by the time scale, so it stands still while the time scale is 0.
/// Resumes in the first frame's routine pass at which that much game time has passed.
class WaitSeconds {
public:
    explicit WaitSeconds(float seconds) : _seconds(seconds > 0 ? seconds : 0) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::FrameHandle frame) const { Suspend(frame, {WaitKind::GameTime, _seconds, {}, {}}); }
    void await_resume() const noexcept {}

private:
    float _seconds;
};

/// N seconds of real time, whatever the time scale.
class WaitRealSeconds {
public:
    explicit WaitRealSeconds(float seconds) : _seconds(seconds > 0 ? seconds : 0) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::FrameHandle frame) const { Suspend(frame, {WaitKind::RealTime, _seconds, {}, {}}); }
    void await_resume() const noexcept {}

private:
    float _seconds;
};

/// Resumes in the next frame's routine pass (after every component's OnFrame).
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::FrameHandle frame) const { Suspend(frame, {WaitKind::NextFrame, 0, {}, {}}); }
    void await_resume() const noexcept {}
};

/// Resumes at the end of the current frame, after rendering and before deferred destruction; awaited
/// during that end-of-frame work itself, at the end of the next frame.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::FrameHandle frame) const { Suspend(frame, {WaitKind::EndOfFrame, 0, {}, {}}); }
    void await_resume() const noexcept {}
};

/// Checks the condition now and then once per frame's routine pass; resumes when it holds.
class WaitUntil {
public:
    explicit WaitUntil(std::function<bool()> condition) : _condition(std::move(condition)) {}
    bool await_ready() const { return !_condition || _condition(); }
    void await_suspend(Routine::FrameHandle frame) {
        Suspend(frame, {WaitKind::Condition, 0, std::move(_condition), {}});
    }
    void await_resume() const noexcept {}

private:
    std::function<bool()> _condition;
};

/// Resumes once the condition no longer holds.
class WaitWhile {
public:
    explicit WaitWhile(std::function<bool()> condition) : _condition(std::move(condition)) {}
    bool await_ready() const { return !_condition || !_condition(); }
    void await_suspend(Routine::FrameHandle frame) {
        Suspend(frame, {WaitKind::Condition, 0, [c = std::move(_condition)] { return !c(); }, {}});
    }
    void await_resume() const noexcept {}

private:
    std::function<bool()> _condition;
};

/// Waits for a separately started routine to end or be stopped.
class WaitFor {
public:
    explicit WaitFor(RoutineHandle other) : _other(std::move(other)) {}
    bool await_ready() const { return !_other.IsRunning(); }
    void await_suspend(Routine::FrameHandle frame) const { Suspend(frame, {WaitKind::OtherRoutine, 0, {}, _other}); }
    void await_resume() const noexcept {}

private:
    RoutineHandle _other;
};

} // namespace engine::routine
