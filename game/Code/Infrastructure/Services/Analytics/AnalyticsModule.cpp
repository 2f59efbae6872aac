/*
 * Completes each event with base parameters about the device, the time, the player's progress and
 * the scene, then passes it to the provider and writes it to the log. Constructor must run before
 * OnCreated, which builds the provider around the injected reporter. SendEvent checks the player's
 * switch first, then the provider, and only then gathers the base values, so they describe the
 * moment of sending.
 */
#include "Code/Infrastructure/Services/Analytics/AnalyticsModule.h"

#include "Code/Infrastructure/Services/Analytics/AnalyticsProvider/MetricsProvider.h"
#include "Code/Infrastructure/Services/Analytics/AnalyticsValueFormat.h"
#include "Code/Infrastructure/Services/Analytics/IAnalyticsSwitch.h"
#include "Code/Infrastructure/Services/SaveLoadService/IPersistentProgressService.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/DateFormat.h"
#include "engine/platform/DeviceInfo.h"

namespace Tamblor::Code::Infrastructure::Services::Analytics {

// Stores addresses only; all four objects must outlive this component.
void AnalyticsModule::Constructor(SaveLoadService::IPersistentProgressService& progressService,
                                  engine::platform::DeviceInfo& deviceInfo,
                                  engine::platform::AnalyticsReporter& reporter, IAnalyticsSwitch& analyticsSwitch) {
    _progressService = &progressService;
    _deviceInfo = &deviceInfo;
    _reporter = &reporter;
    _analyticsSwitch = &analyticsSwitch;
}

void AnalyticsModule::OnCreated() {
    // A second call keeps the existing provider. Without a reporter none is built, and SendEvent
    // then logs and drops what it is given.
    if (_metricsProvider || !_reporter) return;
    _metricsProvider = std::make_unique<AnalyticsProvider::MetricsProvider>();
    _metricsProvider->Initialize(*_reporter);
}

void AnalyticsModule::SendEvent(const std::string& eventName, const AnalyticsParameters& parameters) {
    // Asked again for every event, so a changed choice applies from the next one. A missing switch
    // counts as off.
    if (!_analyticsSwitch || !_analyticsSwitch->IsAnalyticsEnabled()) return;
    if (!_metricsProvider) {
        engine::Log::Error("AnalyticsModule on '{}' was not injected; \"{}\" is dropped", GetNode().Path(), eventName);
        return;
    }
    // The event's own parameters stay in front. This order matters: the provider keeps the first
    // value of a repeated key, so an event's value wins over a base value of the same name.
    AnalyticsParameters all = parameters;
    for (AnalyticsParameter& base : GenerateBaseEventParameters()) all.push_back(std::move(base));
    _metricsProvider->SendEvent(eventName, all);

    // The log lists the parameters as gathered, including a repeated key that the provider leaves
    // out.
    std::string text = "Send event: \"" + eventName + "\" with parameters:";
    for (const auto& [key, value] : all) text += "\n" + key + " - \"" + value + "\"";
    engine::Log::Info("{}", text);
}

AnalyticsParameters AnalyticsModule::GenerateBaseEventParameters() {
    const SaveLoadService::PlayerProgress* progress = _progressService ? _progressService->Progress() : nullptr;
    // Events come after the boot has loaded the record; before that the counters read as 0.
    const int32_t session = progress ? progress->LevelProgress.SessionNumber() : 0;
    const int32_t level = progress ? progress->LevelProgress.LevelNumber() : 0;
    // These keys differ in spelling from the handler's "session_number" and "level", so an event
    // can carry both forms.
    return {
        {"ProfileID", _deviceInfo->DeviceId()},
        {"Date", engine::platform::DateFormat::Format(_deviceInfo->UtcNow(), DATE_FORMAT)},
        {"SessionNumber", AnalyticsValueFormat::Integer(session)},
        {"Level", AnalyticsValueFormat::Integer(level)},
        {"SceneName", GetWorld().ActiveScene().Name()},
    };
}

} // namespace Tamblor::Code::Infrastructure::Services::Analytics
