#include "Code/Runtime/Components/KillableObjectComponent.h"

#include "engine/core/Log.h"

namespace Tamblor::Code::Runtime::Components {

void KillableObjectComponent::KillObject(Infrastructure::Data::DeathReason deathReason) {
    if (_killed) return;
    engine::Log::Warning("{} killed", GetNode().Name());
    // Set before the raise, so a kill from inside a listener is already the second one.
    _killed = true;
    OnObjectKilled.Raise(deathReason);
}

} // namespace Tamblor::Code::Runtime::Components
