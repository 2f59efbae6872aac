#include "Code/Infrastructure/Services/Analytics/AnalyticsValueFormat.h"

#include <algorithm>

namespace Tamblor::Code::Infrastructure::Services::Analytics {

std::string AnalyticsValueFormat::WindowName(std::string_view objectName) {
    std::string name(objectName.substr(0, objectName.find('(')));
    // ASCII only: object names come from our own templates, and a multi-byte character must stay whole.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return name;
}

} // namespace Tamblor::Code::Infrastructure::Services::Analytics
