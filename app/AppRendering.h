#pragma once
#include "engine/render/Renderer.h"
#include "engine/render/RenderSystem.h"

#include <memory>
#include <string>

namespace engine::platform {
class Application;
}

/// The app's drawing: a renderer on the window; headless, SDL's software renderer on a 1920 x 1080
/// surface when a screenshot is asked for, else the null renderer. The render pass is added to the world.
struct AppRendering {
    std::unique_ptr<engine::render::Renderer> renderer;
    engine::render::RenderSystem* system = nullptr;
};

/// Sets up drawing for a started application; false with the reason when no renderer can be made.
bool StartRendering(engine::platform::Application& app, bool screenshot, AppRendering& out, std::string& error);
