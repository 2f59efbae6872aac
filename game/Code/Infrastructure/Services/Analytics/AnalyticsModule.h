#pragma once
#include "Code/Infrastructure/Services/Analytics/AnalyticsParameter.h"
#include "Code/Infrastructure/Services/Analytics/IAnalyticsServiceProvider.h"
#include "Code/Infrastructure/Services/Analytics/IAnalyticsSwitch.h"
#include "Code/Infrastructure/Services/SaveLoadService/IPersistentProgressService.h"

#include "engine/core/Component.h"
#include "engine/di/Injectable.h"
#include "engine/platform/AnalyticsReporter.h"
#include "engine/platform/DeviceInfo.h"

#include <memory>
#include <string>

namespace Tamblor::Code::Infrastructure::Services::Analytics {

/// Sends finished events: a component of the project context. Appends the five base parameters to
/// every event, hands it to the metrics provider and logs it. While the player has analytics switched
/// off it sends and logs nothing.
class AnalyticsModule final : public engine::Component, public engine::di::Injectable<AnalyticsModule> {
public:
    /// The form of the Date base parameter (UTC).
    static constexpr const char* DATE_FORMAT = "HH:mm dd MMMM, yyyy";

    void Constructor(SaveLoadService::IPersistentProgressService& progressService,
                     engine::platform::DeviceInfo& deviceInfo, engine::platform::AnalyticsReporter& reporter,
                     IAnalyticsSwitch& analyticsSwitch);

    /// The one entry of the event handler.
    void SendEvent(const std::string& eventName, const AnalyticsParameters& parameters);

    /// ProfileID, Date, SessionNumber, Level, SceneName, in this order.
    AnalyticsParameters GenerateBaseEventParameters();

    // The provider exists from creation on, so the boot's first events (sent before any first frame of
    // the project context) already have it.
    void OnCreated() override;

private:
    SaveLoadService::IPersistentProgressService* _progressService = nullptr;
    engine::platform::DeviceInfo* _deviceInfo = nullptr;
    engine::platform::AnalyticsReporter* _reporter = nullptr;
    IAnalyticsSwitch* _analyticsSwitch = nullptr;
    std::unique_ptr<IAnalyticsServiceProvider<engine::platform::AnalyticsReporter>> _metricsProvider;
};

} // namespace Tamblor::Code::Infrastructure::Services::Analytics
