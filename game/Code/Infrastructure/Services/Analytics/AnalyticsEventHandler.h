#pragma once
#include "Code/Infrastructure/Services/Analytics/AnalyticsParameter.h"
#include "Code/Infrastructure/Services/Analytics/IAnalyticsEventHandler.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"

namespace Tamblor::Code::Infrastructure::Services::Analytics {

class AnalyticsModule;
class ILevelDataService;

/// Turns each event record into its event name and parameters, in the order sent, and passes them to
/// the analytics module. A component of the project context; this is the one place where event names,
/// keys and value formats are fixed.
class AnalyticsEventHandler final : public engine::Component,
                                    public engine::di::Injectable<AnalyticsEventHandler>,
                                    public IAnalyticsEventHandler {
public:
    void Constructor(ILevelDataService& levelDataService);

    void Handle(const SessionStartedEvent& message) override;
    void Handle(const GameLoadedEvent& message) override;
    void Handle(const PlaytimeMinutesEvent& message) override;
    void Handle(const LevelStartedEvent& message) override;
    void Handle(const Runtime::Systems::GameProcess::LevelFailedEvent& message) override;
    void Handle(const Runtime::Systems::GameProcess::LevelCompletedEvent& message, bool skiped) override;
    void Handle(const Runtime::Systems::GameProcess::StarCollectedEvent& message) override;
    void Handle(const Runtime::Components::BoxInPlaceEvent& message) override;
    void Handle(const Runtime::Tutorial::TutorialEvent& message) override;
    void Handle(const AppClosedEvent& message) override;
    void Handle(const Runtime::Components::NailRemovedEvent& message) override;
    void Handle(const Windows::WindowOpenedEvent& message) override;
    void Handle(const Windows::WindowClosedEvent& message) override;

    /// Content field: "_analyticsModule" (the node path of the project context's AnalyticsModule).
    static void DescribeFields(engine::assets::ComponentType<AnalyticsEventHandler>& type);

private:
    void Send(const char* eventName, const AnalyticsParameters& parameters);

    AnalyticsModule* _analyticsModule = nullptr;
    ILevelDataService* _levelDataService = nullptr;
    bool _reportedMissingModule = false;
};

} // namespace Tamblor::Code::Infrastructure::Services::Analytics
