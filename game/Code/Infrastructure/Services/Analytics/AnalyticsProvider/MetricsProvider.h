#pragma once
#include "Code/Infrastructure/Services/Analytics/IAnalyticsServiceProvider.h"

#include "engine/platform/AnalyticsReporter.h"

namespace Tamblor::Code::Infrastructure::Services::Analytics::AnalyticsProvider {

/// Forwards events to the platform's analytics reporter, parameters as a map from key to value.
class MetricsProvider final : public IAnalyticsServiceProvider<engine::platform::AnalyticsReporter> {
public:
    void Initialize(engine::platform::AnalyticsReporter& provider) override { _reporter = &provider; }
    /// A key that occurs twice keeps its first value (logged): the event is still worth having.
    void SendEvent(const std::string& eventName, const AnalyticsParameters& parameters) override;

private:
    engine::platform::AnalyticsReporter* _reporter = nullptr;
};

} // namespace Tamblor::Code::Infrastructure::Services::Analytics::AnalyticsProvider
