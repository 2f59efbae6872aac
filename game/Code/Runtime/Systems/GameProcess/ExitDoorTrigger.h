#pragma once
#include "engine/core/Component.h"

namespace Tamblor::Code::Runtime::Systems::GameProcess {

/// Marks the exit door's trigger area: the builder reports entering and leaving a collider whose node
/// carries one.
class ExitDoorTrigger final : public engine::Component {};

} // namespace Tamblor::Code::Runtime::Systems::GameProcess
