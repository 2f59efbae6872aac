#pragma once
#include "Code/Infrastructure/Data/WindowID.h"

#include <string>

namespace Tamblor::Code::Infrastructure::StaticData {

/// A window of the window table: its key and the resource path of its object template (whose root is
/// the window's UI node). An empty path means no template.
struct WindowConfig {
    Data::WindowID ID = Data::WindowID::UiRoot;
    std::string Window;

    bool operator==(const WindowConfig&) const = default;
};

} // namespace Tamblor::Code::Infrastructure::StaticData
