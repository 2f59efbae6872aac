/*
 * Binds three component classes to the string names the registry knows them by. Each string
 * repeats its class name but is independent of it, so renaming a class leaves the registered name
 * as it was until the string changes too.
 */
#include "Code/Runtime/Environment/EnvironmentComponents.h"

#include "Code/Infrastructure/Services/Accessibility/IAccessibilityService.h"
#include "Code/Infrastructure/Services/Sound/ISoundService.h"
#include "Code/Runtime/Environment/DustSpawner.h"
#include "Code/Runtime/Environment/LevelCamera.h"
#include "Code/Runtime/Environment/MapRotator.h"

#include "Input/PlayerInput.h"

#include "engine/assets/ComponentRegistry.h"

namespace Tamblor::Code::Runtime::Environment {

void RegisterEnvironmentComponents(engine::assets::ComponentRegistry& registry) {
    registry.Register<MapRotator>("MapRotator");
    registry.Register<DustSpawner>("DustSpawner");
    registry.Register<LevelCamera>("LevelCamera");
}

} // namespace Tamblor::Code::Runtime::Environment
