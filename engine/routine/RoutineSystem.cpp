/*
 * Drives coroutines from the frame loop. Start resumes a routine at once; its waits come back
 * through Suspend into BeginWait, which records the suspended frame and the request, and later
 * passes resume the entries that IsDue accepts. Freed entries become null, and Compact removes
 * them only while _passDepth is zero, so indexes stay valid while routine code runs inside a pass.
 * Free only marks a routine that is executing, and Resume frees it once control returns.
 */
#include "engine/routine/RoutineSystem.h"

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/routine/RoutineState.h"

#include <algorithm>

namespace engine::routine {
namespace {
// Scaled and real times are sums of float frame times; this absorbs their rounding so that a 0.1 s
// wait over five 0.02 s frames is over after the fifth.
constexpr double TIME_EPSILON = 1e-6;
} // namespace

// The returned handle is resumed next: a nested routine hands control to its awaiting frame, while
// an outermost one marks its state finished and lets frame.resume() in Resume return. The ended
// frame stays suspended, so its promise can still be read for an exception.
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(FrameHandle frame) noexcept {
    promise_type& promise = frame.promise();
    if (promise.continuation) return promise.continuation;
    if (promise.state) promise.state->_finished = true;
    return std::noop_coroutine();
}

// The child takes over the parent's state, so a wait at any nesting depth is recorded on the one
// started routine.
std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(FrameHandle parent) noexcept {
    child.promise().state = parent.promise().state;
    child.promise().continuation = parent;
    return child;
}

// An error in a nested routine surfaces at the parent's co_await, which may catch it; uncaught, it
// climbs level by level to the root, where Resume logs it.
void Routine::NestedAwaiter::await_resume() const {
    if (child && child.promise().exception) std::rethrow_exception(child.promise().exception);
}

bool RoutineHandle::IsRunning() const {
    const RoutineState* state = _state.Get();
    return state && state->IsRunning();
}

RoutineHandle::RoutineHandle(RoutineState* state) : _state(state) {}

RoutineState* RoutineHandle::Target() const { return _state.Get(); }

void Suspend(Routine::FrameHandle frame, WaitRequest request) {
    RoutineState* state = frame.promise().state;
    ENGINE_ASSERT(state != nullptr, "a routine waited without having been started");
    if (!state) return;
    state->_system->BeginWait(*state, frame, std::move(request));
}

RoutineSystem& RoutineSystem::Install(World& world) {
    if (auto* existing = world.GetSystem<RoutineSystem>()) return *existing;
    return world.AddSystem<RoutineSystem>(SystemOrder::Routines);
}

RoutineSystem::RoutineSystem() = default;

RoutineSystem::~RoutineSystem() {
    ++_passDepth; // frames freed here must not compact the list under us
    for (auto& state : _routines)
        if (state) {
            state->_stopped = true;
            // Moved into a local so the frame is destroyed at the end of this block, while the
            // state its destructors may reach through the system still exists.
            Routine dying = std::move(state->_root);
        }
    _routines.clear();
}

RoutineHandle RoutineSystem::Start(Component& owner, Routine routine) {
    // Returning here destroys the by-value routine and with it the frame that never ran.
    if (routine.IsEmpty() || owner.IsDestroying()) return {};
    ENGINE_ASSERT(&owner.GetWorld() == &GetWorld(), "a routine's owner belongs to another world");
    auto state = std::make_unique<RoutineState>();
    RoutineState* raw = state.get();
    raw->_system = this;
    raw->_owner = Handle<Component>(&owner);
    raw->_ownerKey = &owner;
    raw->_root = std::move(routine);
    raw->_root._frame.promise().state = raw;
    raw->_resumePoint = raw->_root._frame;
    // Must match the index of the push below, because Free compares the two before it releases an
    // entry.
    raw->_slot = _routines.size();
    _routines.push_back(std::move(state));
    RoutineHandle handle(raw);
    Resume(*raw); // may free it: ended without waiting
    Compact();
    return handle;
}

void RoutineSystem::Stop(const RoutineHandle& handle) {
    RoutineState* state = handle.Target();
    if (!state || state->_system != this) return;
    Free(*state);
    Compact();
}

void RoutineSystem::StopAll(const Component& owner) {
    ++_passDepth;
    // The size is read again on each turn, since destructors run by Free may append routines; the
    // raised depth keeps the indexes from shifting.
    for (size_t i = 0; i < _routines.size(); ++i)
        if (RoutineState* state = _routines[i].get(); state && state->_ownerKey == &owner) Free(*state);
    --_passDepth;
    Compact();
}

size_t RoutineSystem::RunningCount() const {
    return static_cast<size_t>(
        std::count_if(_routines.begin(), _routines.end(), [](auto& s) { return s && s->IsRunning(); }));
}

void RoutineSystem::OnFrame() { RunPass(false); }

void RoutineSystem::OnEndOfFrame() { RunPass(true); }

void RoutineSystem::OnComponentDestroyed(Component& component) { StopAll(component); }

void RoutineSystem::BeginWait(RoutineState& state, std::coroutine_handle<> frame, WaitRequest request) {
    const Time& time = GetWorld().GetTime();
    // This is the frame that waited, perhaps a nested one, so resuming continues there and not at
    // the root.
    state._resumePoint = frame;
    state._waitFrame = time.FrameCount();
    state._waitEndPass = _endOfFramePasses;
    // Stored as a deadline, not a countdown: a 0.5 s wait begun at 2.0 is over at 2.5.
    if (request.kind == WaitKind::GameTime) state._waitUntil = time.TimeSinceStart() + request.seconds;
    if (request.kind == WaitKind::RealTime) state._waitUntil = time.UnscaledTimeSinceStart() + request.seconds;
    state._wait = std::move(request);
}

bool RoutineSystem::IsDue(const RoutineState& state, bool endOfFrame) const {
    if (!state.IsRunning() || state._executing || !state._resumePoint) return false;
    const WaitKind kind = state._wait.kind;
    // RunPass raises the counter before it checks: a wait begun at count 4 is due in the pass that
    // makes it 5, while one begun inside that pass has to wait for 6.
    if (kind == WaitKind::EndOfFrame) return endOfFrame && _endOfFramePasses > state._waitEndPass;
    const Time& time = GetWorld().GetTime();
    // Holds even a zero-second wait back until a later frame: begun in frame 7, it can resume in
    // frame 8 at the earliest.
    if (endOfFrame || time.FrameCount() <= state._waitFrame) return false;
    switch (kind) {
    case WaitKind::GameTime:
        return time.TimeSinceStart() + TIME_EPSILON >= state._waitUntil;
    case WaitKind::RealTime:
        return time.UnscaledTimeSinceStart() + TIME_EPSILON >= state._waitUntil;
    case WaitKind::Condition:
        return state._wait.condition();
    case WaitKind::OtherRoutine:
        return !state._wait.other.IsRunning();
    default:
        return true;
    }
}

void RoutineSystem::Resume(RoutineState& state) {
    // Emptied before the frame runs, because the routine's next wait fills in the resume point and
    // request again during frame.resume().
    std::coroutine_handle<> frame = std::exchange(state._resumePoint, {});
    state._wait = {};
    state._executing = true;
    ++_passDepth;
    frame.resume();
    --_passDepth;
    state._executing = false;
    if (state._finished) {
        // The exception lives in the root frame's promise, so it has to be read before Free
        // destroys that frame.
        if (auto error = state._root._frame.promise().exception) {
            const Component* owner = state._owner.Get();
            const std::string where = owner ? owner->GetNode().Path() : std::string("(destroyed)");
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                Log::Error("routine on '{}' stopped by an error: {}", where, e.what());
            } catch (...) {
                Log::Error("routine on '{}' stopped by an unknown error", where);
            }
        }
    }
    // Covers a routine that finished, was stopped from inside, or lost its owner while running;
    // Free could only mark it until _executing was cleared.
    if (!state.IsRunning()) Free(state);
}

void RoutineSystem::Free(RoutineState& state) {
    state._stopped = true;
    if (state._executing) return; // still on the call stack: freed once it suspends
    if (state._slot >= _routines.size() || _routines[state._slot].get() != &state) return; // already going
    // The move leaves null in the list, which passes skip and a repeated Free of the same state
    // recognises.
    std::unique_ptr<RoutineState> owned = std::move(_routines[state._slot]);
    // Destroying the frames runs the routine's local destructors, which may start or stop routines.
    ++_passDepth;
    Routine dying = std::move(owned->_root);
    // Destroys the frame here, while the depth is still raised and the state is still held by
    // owned.
    dying = Routine();
    --_passDepth;
}

void RoutineSystem::RunPass(bool endOfFrame) {
    if (endOfFrame) ++_endOfFramePasses;
    ++_passDepth;
    const size_t count = _routines.size(); // routines started during the pass wait for the next one
    for (size_t i = 0; i < count; ++i) {
        RoutineState* state = _routines[i].get();
        if (!state) continue;
        if (!state->IsRunning()) {
            Free(*state);
            continue;
        }
        bool due = IsDue(*state, endOfFrame);
        if (_routines[i].get() != state) continue; // the condition stopped it
        if (due) Resume(*state);
    }
    --_passDepth;
    Compact();
}

void RoutineSystem::Compact() {
    if (_passDepth > 0) return;
    std::erase(_routines, nullptr);
    // Erasing shifts later entries down: with index 1 of four removed, the entry at 3 moves to 2.
    // With its old slot, Free would turn it away as already going.
    for (size_t i = 0; i < _routines.size(); ++i) _routines[i]->_slot = i;
}

RoutineSystem& Routines(World& world) {
    if (auto* system = world.GetSystem<RoutineSystem>()) return *system;
    ENGINE_ASSERT(false, "the routine system is not installed; call RoutineSystem::Install(world) at start-up");
    return RoutineSystem::Install(world);
}

RoutineHandle StartRoutine(Component& owner, Routine routine) {
    return Routines(owner.GetWorld()).Start(owner, std::move(routine));
}

void StopRoutine(Component& owner, const RoutineHandle& handle) { Routines(owner.GetWorld()).Stop(handle); }

} // namespace engine::routine
