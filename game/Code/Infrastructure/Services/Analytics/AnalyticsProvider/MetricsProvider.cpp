/*
 * Converts the ordered parameter list into the reporter's map and reports the event at once, with
 * no queue. Initialize must come first: an event sent earlier is logged and lost.
 */
#include "Code/Infrastructure/Services/Analytics/AnalyticsProvider/MetricsProvider.h"

#include "engine/core/Log.h"

namespace Tamblor::Code::Infrastructure::Services::Analytics::AnalyticsProvider {

void MetricsProvider::SendEvent(const std::string& eventName, const AnalyticsParameters& parameters) {
    if (!_reporter) {
        engine::Log::Error("MetricsProvider: \"{}\" sent before a reporter was given; it is dropped", eventName);
        return;
    }
    engine::platform::AnalyticsReporter::Parameters map;
    // emplace leaves an existing entry alone and returns false for it, which is how the first
    // value survives.
    for (const auto& [key, value] : parameters)
        if (!map.emplace(key, value).second)
            engine::Log::Error("MetricsProvider: \"{}\" has the key \"{}\" twice; the first value is kept", eventName,
                               key);
    _reporter->ReportEvent(eventName, map);
}

} // namespace Tamblor::Code::Infrastructure::Services::Analytics::AnalyticsProvider
