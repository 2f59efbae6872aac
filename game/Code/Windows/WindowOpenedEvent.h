#pragma once
#include <cstdint>
#include <string>
#include <utility>

namespace Tamblor::Code::Windows {

/// A window was created; the name is its object name (the handler trims the template suffix).
struct WindowOpenedEvent {
    WindowOpenedEvent(int32_t sessionNumber, std::string windowName)
        : SessionNumber(sessionNumber), WindowName(std::move(windowName)) {}
    int32_t SessionNumber;
    std::string WindowName;
};

} // namespace Tamblor::Code::Windows
