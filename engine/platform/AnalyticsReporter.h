#pragma once
#include <map>
#include <string>

namespace engine::platform {

/// Where analytics events go: an event name with text parameters. Delivery is the reporter's business.
class AnalyticsReporter {
public:
    using Parameters = std::map<std::string, std::string>;
    virtual ~AnalyticsReporter() = default;
    /// Reports one event; never fails in a way the caller must handle.
    virtual void ReportEvent(const std::string& name, const Parameters& parameters) = 0;
};

} // namespace engine::platform
