/*
 * Ties the tutorial handler's class to the name string under which the component registry knows
 * it.
 */
#include "Code/Runtime/Tutorial/TutorialComponents.h"

#include "Code/Runtime/Tutorial/SceneTutorialHandleler.h"

namespace Tamblor::Code::Runtime::Tutorial {

void RegisterTutorialComponents(engine::assets::ComponentRegistry& registry) {
    registry.Register<SceneTutorialHandleler>("SceneTutorialHandleler");
}

} // namespace Tamblor::Code::Runtime::Tutorial
