#pragma once
#include "engine/core/WorldSystem.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/routine/Wait.h"

#include <memory>
#include <vector>

namespace engine::routine {

class RoutineState;

/// Runs the world's timed routines. Each routine belongs to a component and is stopped (its frame
/// freed, never resumed again) when that component or its node is destroyed, or by Stop. Disabling
/// the owner or deactivating its node does not stop its routines.
///
/// Frame waits resume in OnFrame, after every component's OnFrame and before frame tweens; end-of-frame
/// waits in OnEndOfFrame. Within a pass, routines resume in the order they were started.
class RoutineSystem final : public WorldSystem {
public:
    /// Adds the system to the world once (at start-up, not during a frame) and returns it.
    static RoutineSystem& Install(World& world);

    RoutineSystem();
    ~RoutineSystem() override;

    /// Starts a routine owned by `owner`: it runs at once up to its first wait. Returns an empty handle
    /// if it ended without waiting, if the routine is empty, or if the owner is being destroyed (then
    /// the routine does not run at all).
    RoutineHandle Start(Component& owner, Routine routine);
    /// Stops a routine; its frame is freed, so it never resumes. Safe on an empty or stale handle, and
    /// from inside the routine itself (it then stops at its next wait).
    void Stop(const RoutineHandle& handle);
    /// Stops every routine the component owns.
    void StopAll(const Component& owner);
    size_t RunningCount() const;

    void OnFrame() override;
    void OnEndOfFrame() override;
    void OnComponentDestroyed(Component& component) override;

private:
    friend void Suspend(Routine::FrameHandle frame, WaitRequest request);
    void BeginWait(RoutineState& state, std::coroutine_handle<> frame, WaitRequest request);
    bool IsDue(const RoutineState& state, bool endOfFrame) const;
    void Resume(RoutineState& state);
    void Free(RoutineState& state);
    void RunPass(bool endOfFrame);
    void Compact();

    std::vector<std::unique_ptr<RoutineState>> _routines; // in start order; null once freed
    uint64_t _endOfFramePasses = 0;
    int _passDepth = 0;
};

/// The world's routine system; it must have been installed.
RoutineSystem& Routines(World& world);
/// Starts a routine owned by a component (see RoutineSystem::Start).
RoutineHandle StartRoutine(Component& owner, Routine routine);
/// Stops a routine of the component's world; safe on an empty handle.
void StopRoutine(Component& owner, const RoutineHandle& handle);

} // namespace engine::routine
