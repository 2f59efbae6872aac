#pragma once
#include "engine/input/InputRecording.h"

#include <memory>
#include <string>

namespace engine::platform {
class Application;
}

/// Where the game's input comes from: live devices (optionally recorded to a file) or a recording.
struct AppInput {
    std::unique_ptr<engine::input::InputRecorder> recorder;
    engine::input::InputReplay* replay = nullptr;
};

/// Loads a recording for --replay; false with the reason.
bool LoadReplay(const std::string& path, std::vector<engine::input::RecordedEvent>& events, std::string& error);

/// Connects the world's input system to the application: live events (recorded when `recordPath` is
/// set), or only the given recording when `replay` is set, so a replay is not disturbed by the window.
bool ConnectInput(engine::platform::Application& app, const std::string& recordPath,
                  std::vector<engine::input::RecordedEvent>* replay, AppInput& out, std::string& error);
