// Writes a 1920 x 1080 screenshot of a level-like scene holding every picture of the atlas and lists
// the pictures it left out:  art_scene [out.png] [frames]
#include "ArtScene.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SdlRenderer.h"

#include <cstdio>
#include <cstdlib>

using namespace engine;

int main(int argc, char** argv) {
    std::string out = argc > 1 ? argv[1] : "art_scene.png";
    int frames = argc > 2 ? std::atoi(argv[2]) : 1;
    std::string error;
    auto renderer = render::SdlRenderer::CreateOffscreen(1920, 1080, error);
    if (!renderer) {
        std::fprintf(stderr, "art_scene: %s\n", error.c_str());
        return 1;
    }
    renderer->Fonts().SetFontFile(std::string(TAMBLOR_GENERATED_DIR) + "/fonts/DejaVuSans-Bold.ttf");
    World world;
    world.AddSystem<animation::AnimationSystem>(SystemOrder::Animation);
    auto& rs = world.AddSystem<render::RenderSystem>(SystemOrder::Render, *renderer);
    // Locals are destroyed in reverse order: the scene with its atlas goes first, then the world,
    // and last the renderer that both were set up with.
    tools::ArtScene scene;
    if (!tools::BuildArtScene(world, rs, TAMBLOR_CONTENT_DIR, TAMBLOR_GENERATED_DIR, scene, error)) {
        std::fprintf(stderr, "art_scene: %s\n", error.c_str());
        return 1;
    }
    for (auto& p : scene.problems) std::fprintf(stderr, "art_scene: %s\n", p.c_str());
    int missing = 0;
    // Walks the atlas names rather than shown, so a name in shown that the atlas lacks cannot
    // distort the count subtracted in the final message.
    for (auto& name : scene.atlas->Names())
        if (!scene.shown.count(name)) {
            std::fprintf(stderr, "art_scene: not shown: %s\n", name.c_str());
            ++missing;
        }
    if (!render::RunFramesAndScreenshot(world, rs, frames, out, error)) {
        std::fprintf(stderr, "art_scene: %s\n", error.c_str());
        return 1;
    }
    std::printf("art_scene: %zu of %zu pictures shown, written to %s\n", scene.atlas->Count() - missing,
                scene.atlas->Count(), out.c_str());
    // Problems make the exit code 1 even though the picture has been written. Pictures that are
    // merely not shown are listed and counted but leave the code at 0.
    return scene.problems.empty() ? 0 : 1;
}
