#pragma once
#include "engine/core/Handle.h"

namespace engine::routine {

class RoutineState;

/// Weak reference to a started routine; reads as empty once it has ended or been stopped
/// (or its owner is gone). Copying a handle does not copy the routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(std::nullptr_t) {}

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    void Reset() { _state.Reset(); }
    bool operator==(const RoutineHandle& other) const { return Target() == other.Target(); }

private:
    friend class RoutineSystem;
    explicit RoutineHandle(RoutineState* state);
    RoutineState* Target() const;
    Handle<RoutineState> _state;
};

} // namespace engine::routine
