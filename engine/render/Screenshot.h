#pragma once
#include <string>

namespace engine {
class World;
}

namespace engine::render {

class RenderSystem;

/// Runs `frames` frames of `frameTime` seconds on the world and writes the last one to a PNG (the
/// `--screenshot FILE --frames N` entry of an app). False with the reason on failure.
bool RunFramesAndScreenshot(World& world, RenderSystem& render, int frames, const std::string& path, std::string& error,
                            float frameTime = 1.0f / 60.0f);

} // namespace engine::render
