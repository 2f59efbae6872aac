/*
 * Picks a renderer, gives it the font file and hands it to a render system added to the world. A
 * window comes first, whatever screenshot says; without one, a screenshot gets the offscreen
 * renderer and other runs get NullRenderer at the same size.
 */
#include "AppRendering.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SdlRenderer.h"

namespace {
constexpr int SCREENSHOT_WIDTH = 1920;
constexpr int SCREENSHOT_HEIGHT = 1080;
const char* const FONT_FILE = TAMBLOR_GENERATED_DIR "/fonts/DejaVuSans-Bold.ttf";
} // namespace

bool StartRendering(engine::platform::Application& app, bool screenshot, AppRendering& out, std::string& error) {
    using namespace engine::render;
    if (app.Window()) {
        auto r = SdlRenderer::CreateForWindow(app.Window(), true, error);
        // Failing here leaves out unchanged and adds no render system.
        if (!r) return false;
        r->Fonts().SetFontFile(FONT_FILE);
        out.renderer = std::move(r);
    } else if (screenshot) {
        auto r = SdlRenderer::CreateOffscreen(SCREENSHOT_WIDTH, SCREENSHOT_HEIGHT, error);
        if (!r) return false;
        r->Fonts().SetFontFile(FONT_FILE);
        out.renderer = std::move(r);
    } else {
        auto r = std::make_unique<NullRenderer>(SCREENSHOT_WIDTH, SCREENSHOT_HEIGHT);
        r->Fonts().SetFontFile(FONT_FILE);
        out.renderer = std::move(r);
    }
    // The system is given the renderer but not its ownership, which stays with out.
    out.system = &app.GetWorld().AddSystem<RenderSystem>(engine::SystemOrder::Render, *out.renderer);
    return true;
}
