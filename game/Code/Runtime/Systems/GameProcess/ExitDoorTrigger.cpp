/*
 * Passes the placement tracker's status changes on to a bool parameter of the door's animator. The
 * subscription is made in the first frame, so Construct has to run before that, and is taken back
 * on destruction if the tracker still exists.
 */
#include "Code/Runtime/Systems/GameProcess/ExitDoorTrigger.h"

#include "engine/animation/Animator.h"

namespace Tamblor::Code::Runtime::Systems::GameProcess {

void ExitDoorTrigger::Construct(PlacementTracker& placementTracker) { _placementTracker = &placementTracker; }

void ExitDoorTrigger::OnFirstFrame() {
    _animator = GetComponent<engine::animation::Animator>();
    if (auto* tracker = _placementTracker.Get())
        tracker->OnPlacementStatusChanged.Subscribe(this, &ExitDoorTrigger::SetExitDorAnim);
}

void ExitDoorTrigger::OnDestroyed() {
    if (auto* tracker = _placementTracker.Get())
        tracker->OnPlacementStatusChanged.Unsubscribe(this, &ExitDoorTrigger::SetExitDorAnim);
}

void ExitDoorTrigger::SetExitDorAnim(bool state) {
    if (auto* animator = _animator.Get()) animator->SetBool(EXIT_AVAILABLE_PARAMETER, state);
}

} // namespace Tamblor::Code::Runtime::Systems::GameProcess
