// Drawing a full level scene (background, tile map, every kind of object, animated characters, HUD)
// at 1920 x 1080: frames per second with SDL's software renderer, level upright and turned, and the
// cost of the same frame on the null renderer used for headless simulation.
#include "tools/ArtScene.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SdlRenderer.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

void RunScene(benchmark::State& state, render::Renderer& renderer, float turnDegrees) {
    World world;
    world.AddSystem<animation::AnimationSystem>(SystemOrder::Animation);
    auto& rs = world.AddSystem<render::RenderSystem>(SystemOrder::Render, renderer);
    tools::ArtScene scene;
    std::string error;
    if (!tools::BuildArtScene(world, rs, TAMBLOR_CONTENT_DIR, TAMBLOR_GENERATED_DIR, scene, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    scene.level->SetLocalRotation(turnDegrees);
    world.Tick(1.0f / 60.0f);
    for (auto _ : state) world.Tick(1.0f / 60.0f);
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["drawables"] = static_cast<double>(rs.LastDrawableCount());
    state.counters["draw_calls"] = static_cast<double>(renderer.DrawCount());
}

void BM_LevelFrame_Software1080p(benchmark::State& state) {
    std::string error;
    auto renderer = render::SdlRenderer::CreateOffscreen(1920, 1080, error);
    if (!renderer) {
        state.SkipWithError(error.c_str());
        return;
    }
    renderer->Fonts().SetFontFile(TAMBLOR_GENERATED_DIR "/fonts/DejaVuSans-Bold.ttf");
    RunScene(state, *renderer, static_cast<float>(state.range(0)));
}
BENCHMARK(BM_LevelFrame_Software1080p)->Arg(0)->Arg(30)->ArgName("turn")->Unit(benchmark::kMillisecond);

void BM_LevelFrame_NullRenderer(benchmark::State& state) {
    render::NullRenderer renderer(1920, 1080);
    RunScene(state, renderer, 30);
}
BENCHMARK(BM_LevelFrame_NullRenderer)->Unit(benchmark::kMicrosecond);

} // namespace
