#include "Code/Runtime/Environment/EnvironmentComponents.h"

#include "Code/Runtime/Environment/DustSpawner.h"
#include "Code/Runtime/Environment/MapRotator.h"

#include "engine/assets/ComponentRegistry.h"

namespace Tamblor::Code::Runtime::Environment {

void RegisterEnvironmentComponents(engine::assets::ComponentRegistry& registry) {
    registry.Register<MapRotator>("MapRotator");
    registry.Register<DustSpawner>("DustSpawner");
}

} // namespace Tamblor::Code::Runtime::Environment
