/*
 * Ticks the world a set number of times and detects success by comparing the screenshot counter
 * before and after.
 */
#include "engine/render/Screenshot.h"

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace engine::render {

bool RunFramesAndScreenshot(World& world, RenderSystem& render, int frames, const std::string& path, std::string& error,
                            float frameTime) {
    if (frames < 1) frames = 1;
    int before = render.ScreenshotsTaken();
    for (int i = 0; i < frames; ++i) {
        // Requested just before the last tick, because the next rendered frame is the one saved.
        if (i == frames - 1) render.RequestScreenshot(path);
        world.Tick(frameTime);
    }
    if (render.ScreenshotsTaken() == before) {
        // An empty message means no save failed, so no frame was rendered.
        error = render.LastScreenshotError().empty() ? "no frame was rendered" : render.LastScreenshotError();
        return false;
    }
    return true;
}

} // namespace engine::render
