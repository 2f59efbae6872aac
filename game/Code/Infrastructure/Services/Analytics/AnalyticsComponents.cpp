/*
 * Ties the module that sends events, the handler that builds them and the level statistics service
 * to the text names under which the component registry knows them; a renamed class keeps its
 * registered name.
 */
#include "Code/Infrastructure/Services/Analytics/AnalyticsComponents.h"

#include "Code/Infrastructure/Services/Analytics/AnalyticsEventHandler.h"
#include "Code/Infrastructure/Services/Analytics/AnalyticsModule.h"
#include "Code/Infrastructure/Services/Analytics/LevelDataService.h"

namespace Tamblor::Code::Infrastructure::Services::Analytics {

void RegisterAnalyticsComponents(engine::assets::ComponentRegistry& registry) {
    registry.Register<AnalyticsModule>("AnalyticsModule");
    registry.Register<AnalyticsEventHandler>("AnalyticsEventHandler");
    registry.Register<LevelDataService>("LevelDataService");
}

} // namespace Tamblor::Code::Infrastructure::Services::Analytics
