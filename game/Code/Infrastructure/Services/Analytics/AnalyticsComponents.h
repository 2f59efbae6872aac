#pragma once
#include "engine/assets/ComponentRegistry.h"

namespace Tamblor::Code::Infrastructure::Services::Analytics {

/// Registers the project context's analytics components: AnalyticsModule, AnalyticsEventHandler,
/// LevelDataService.
void RegisterAnalyticsComponents(engine::assets::ComponentRegistry& registry);

} // namespace Tamblor::Code::Infrastructure::Services::Analytics
