#pragma once
#include <cstdint>
#include <string>
#include <utility>

namespace Tamblor::Code::Infrastructure::Services::Analytics {

/// The application was paused (sent to the background, lost focus, quit): the level and the window
/// (or scene) the player was looking at.
struct AppClosedEvent {
    AppClosedEvent(int32_t sessionNumber, int32_t level, std::string window)
        : SessionNumber(sessionNumber), Level(level), Window(std::move(window)) {}
    int32_t SessionNumber;
    int32_t Level;
    std::string Window;
};

} // namespace Tamblor::Code::Infrastructure::Services::Analytics
