#pragma once
#include "Code/Infrastructure/Data/EnumText.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Tamblor::Code::Infrastructure::Services::Analytics {

/// How values are written as event parameters.
class AnalyticsValueFormat {
public:
    /// Decimal, "-" in front when negative.
    static std::string Integer(int32_t value) { return std::to_string(value); }
    /// "True" or "False".
    static std::string Bool(bool value) { return value ? "True" : "False"; }
    /// The member name.
    template <Data::NamedEnum E> static std::string Enum(E value) { return Data::ToText(value); }
    /// Lower case, cut before the first "(" (the suffix an instance of a template may carry).
    static std::string WindowName(std::string_view objectName);
};

} // namespace Tamblor::Code::Infrastructure::Services::Analytics
