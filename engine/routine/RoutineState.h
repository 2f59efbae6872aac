#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Wait.h"

#include <cstdint>

namespace engine::routine {

class RoutineSystem;

/// One started routine: its owner, its outermost frame and what it waits for. Owned by the system.
class RoutineState final : public Object {
public:
    /// Not ended, not stopped, and its owner still alive (an owner being destroyed resumes nothing).
    bool IsRunning() const {
        const Component* owner = _owner.Get();
        return !_finished && !_stopped && owner && !owner->IsDestroying();
    }

private:
    friend class RoutineSystem;
    friend struct Routine::FinalAwaiter;
    friend void Suspend(Routine::FrameHandle frame, WaitRequest request);

    RoutineSystem* _system = nullptr;
    Handle<Component> _owner;
    const Component* _ownerKey = nullptr; // identity of the owner, for matching while it is freed
    Routine _root;
    std::coroutine_handle<> _resumePoint; // the innermost suspended frame
    WaitRequest _wait;
    double _waitUntil = 0;     // game or real time at which a timed wait is over
    uint64_t _waitFrame = 0;   // frame in which the wait began
    uint64_t _waitEndPass = 0; // end-of-frame passes done when the wait began
    size_t _slot = 0;          // index in the system's list
    bool _finished = false;
    bool _stopped = false;
    bool _executing = false;
};

} // namespace engine::routine
