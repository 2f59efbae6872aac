#pragma once
#include "Code/Runtime/Systems/GameProcess/PlacementTracker.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/di/Injectable.h"

namespace engine::animation {
class Animator;
}

namespace Tamblor::Code::Runtime::Systems::GameProcess {

/// The exit door. Its node carries the trigger area the builder reports entering and leaving; its
/// animator shows the door open ("ExitAvalible") exactly while every blueprint position is filled.
class ExitDoorTrigger final : public engine::Component, public engine::di::Injectable<ExitDoorTrigger> {
public:
    static constexpr const char* EXIT_AVAILABLE_PARAMETER = "ExitAvalible";

    void Construct(PlacementTracker& placementTracker);
    void SetExitDorAnim(bool state);

protected:
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    engine::Handle<PlacementTracker> _placementTracker;
    engine::Handle<engine::animation::Animator> _animator;
};

} // namespace Tamblor::Code::Runtime::Systems::GameProcess
