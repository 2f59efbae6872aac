#pragma once
#include "engine/assets/ComponentRegistry.h"

namespace Tamblor::Code::Runtime::Tutorial {

/// Registers the tutorial level's components (SceneTutorialHandleler).
void RegisterTutorialComponents(engine::assets::ComponentRegistry& registry);

} // namespace Tamblor::Code::Runtime::Tutorial
