#pragma once
#include "Code/Infrastructure/Services/Analytics/GameLoadedEvent.h"
#include "Code/Infrastructure/Services/Analytics/LevelStartedEvent.h"
#include "Code/Infrastructure/Services/Analytics/SessionStartedEvent.h"

namespace Tamblor::Code::Infrastructure::Services::Analytics {

/// Where the game's producers hand their event records; one Handle per record type. The records of the
/// boot are here; the level, window and tutorial records join them with the analytics handler.
class IAnalyticsEventHandler {
public:
    virtual ~IAnalyticsEventHandler() = default;
    virtual void Handle(const SessionStartedEvent& message) = 0;
    virtual void Handle(const GameLoadedEvent& message) = 0;
    virtual void Handle(const LevelStartedEvent& message) = 0;
};

} // namespace Tamblor::Code::Infrastructure::Services::Analytics
