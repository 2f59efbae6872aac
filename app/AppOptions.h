#pragma once
#include "engine/platform/OptionParser.h"

#include <cstdint>
#include <optional>
#include <string>

/// Everything the command line can set. To add an option: a field here and one line in
/// RegisterAppOptions; main reads the field.
struct AppOptions {
    bool headless = false;
    /// Frames to run before quitting; 0 runs until the window is closed.
    uint64_t frames = 0;
    /// Seed of the world's random numbers; unset picks one from the clock (headless runs use 1).
    std::optional<uint64_t> seed;
    bool gallery = false;
    /// Write the last frame (see frames; 1 when unset) to this PNG file and quit.
    std::string screenshot;
    /// Write every input event, with its frame, to this file.
    std::string record;
    /// Play this recording back instead of live input (frame-exact with --headless).
    std::string replay;
    /// Start this level (LevelNN, or another scene) instead of the saved one.
    std::string level;
    /// Play this Tiled map file (from anywhere) as the level, instead of the saved one.
    std::string map;
    /// At exit, write the pose of every physics body of the active scene to this file (JSON).
    std::string state;
};

/// Declares the options of the tamblor executable.
void RegisterAppOptions(engine::platform::OptionParser& parser, AppOptions& options);
