#pragma once
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

namespace Tamblor::Code::Infrastructure::Services::RoutineRunner {

/// Lets objects that are not components run timed routines, on a project-wide owner.
class IRoutineRunner {
public:
    virtual ~IRoutineRunner() = default;
    virtual engine::routine::RoutineHandle StartRoutine(engine::routine::Routine routine) = 0;
    virtual void StopRoutine(const engine::routine::RoutineHandle& routine) = 0;
};

} // namespace Tamblor::Code::Infrastructure::Services::RoutineRunner
