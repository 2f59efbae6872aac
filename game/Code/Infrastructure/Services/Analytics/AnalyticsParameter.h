#pragma once
#include <string>
#include <utility>
#include <vector>

namespace Tamblor::Code::Infrastructure::Services::Analytics {

/// One event parameter: (key, value), both text.
using AnalyticsParameter = std::pair<std::string, std::string>;
/// An event's parameters in the order they are sent.
using AnalyticsParameters = std::vector<AnalyticsParameter>;

} // namespace Tamblor::Code::Infrastructure::Services::Analytics
