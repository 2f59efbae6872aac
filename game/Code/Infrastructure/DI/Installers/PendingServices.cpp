/*
 * Placeholder services that log one warning per object on first use and otherwise do no work.
 */
#include "Code/Infrastructure/DI/Installers/PendingServices.h"

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Log.h"

namespace Tamblor::Code::Infrastructure::DI::Installers {

void PendingLevelDataService::Init() {
    // The exchange returns the old flag while setting it, so only the first call gets past this
    // line.
    if (std::exchange(_reported, true)) return;
    engine::Log::Warning("Level statistics are not part of this build: attempts and play time are not counted");
}

// Goes through Init so that the warning appears even if Init was not called before.
void PendingLevelDataService::UpdateLevelBattleNumber() { Init(); }

void PendingAnalyticsEventHandler::Handle(const Services::Analytics::SessionStartedEvent&) { Drop("first_session"); }

void PendingAnalyticsEventHandler::Handle(const Services::Analytics::GameLoadedEvent&) { Drop("start_game"); }

void PendingAnalyticsEventHandler::Handle(const Services::Analytics::LevelStartedEvent&) { Drop("level_start"); }

void PendingAnalyticsEventHandler::Drop(const char* eventName) {
    // One flag serves all three events: if GameLoadedEvent comes first, the warning names
    // "start_game" and a later level start is silent.
    if (std::exchange(_reported, true)) return;
    engine::Log::Warning("Analytics is not part of this build: \"{}\" and later events are not reported", eventName);
}

} // namespace Tamblor::Code::Infrastructure::DI::Installers
