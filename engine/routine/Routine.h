#pragma once
#include <coroutine>
#include <exception>
#include <utility>

namespace engine::routine {

class RoutineState;

/// A timed routine: any function returning Routine and using co_await on the waits of Wait.h.
///
///   Routine Blink(Sprite& s) {
///       while (true) { s.Toggle(); co_await WaitSeconds(0.5f); }
///   }
///   RoutineHandle h = StartRoutine(*this, Blink(sprite));
///
/// Nothing runs until the routine is started (or awaited by a running routine). Started, it runs at once
/// up to its first wait, and afterwards from the frame loop. `co_await Other()` runs another routine as
/// a nested step and continues when it ends; stopping the outer one stops the nested one too.
/// A routine's frame is freed when it ends or stops, so it may capture its owner's `this` safely;
/// a lambda coroutine must not capture locals by reference (they are gone after the first wait).
class Routine {
public:
    struct promise_type;
    using FrameHandle = std::coroutine_handle<promise_type>;

    /// Continues the awaiting routine (if any) when this one ends.
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(FrameHandle frame) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineState* state = nullptr;        // the started routine this frame runs under
        std::coroutine_handle<> continuation; // the frame awaiting this one, if nested
        std::exception_ptr exception;

        Routine get_return_object() noexcept { return Routine(FrameHandle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { exception = std::current_exception(); }
    };

    /// Runs a routine as a nested step of the awaiting one.
    struct NestedAwaiter {
        FrameHandle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(FrameHandle parent) noexcept;
        void await_resume() const;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Release();
            _frame = std::exchange(other._frame, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Release(); }

    bool IsEmpty() const { return !_frame; }
    NestedAwaiter operator co_await() && noexcept { return NestedAwaiter{_frame}; }

private:
    friend class RoutineSystem;
    explicit Routine(FrameHandle frame) : _frame(frame) {}
    void Release() {
        if (_frame) _frame.destroy();
        _frame = {};
    }
    FrameHandle _frame;
};

} // namespace engine::routine
