#include "Code/Infrastructure/LevelRuntime.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/assets/ContentRoot.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureAtlas.h"
#include "engine/ui/UiSystem.h"

namespace Tamblor::Code::Infrastructure {

LevelArt::LevelArt() = default;
LevelArt::~LevelArt() = default;

void LevelArt::Load(engine::World& world, const engine::assets::ContentRoot& content,
                    const std::string& generatedFolder) {
    if (auto* render = world.GetSystem<engine::render::RenderSystem>()) {
        std::string error;
        // The smallest page until the camera that draws the level asks for more: no camera frames a
        // level yet, and a page loaded for the default view would be thrown away.
        // Its pixels decode while the game boots: the first frames (the loading screen) draw none of it.
        _atlas = engine::render::TextureAtlas::Load(render->GetRenderer(), generatedFolder + "/" + ATLAS_FILE, 1, error,
                                                    true);
        if (!_atlas) engine::Log::Error("The art cannot be drawn: {}", error);
        engine::render::TextureAtlas* atlas = _atlas.get();
        engine::render::Renderer* renderer = &render->GetRenderer();
        if (atlas)
            render->SetViewScaleListener([atlas, renderer](float pixelsPerUnit) {
                std::string pageError;
                if (!atlas->UsePage(*renderer,
                                    engine::render::TextureAtlas::ChooseScale(pixelsPerUnit, ATLAS_PIXELS_PER_UNIT),
                                    pageError))
                    engine::Log::Error("The art stays at its page: {}", pageError);
            });
    }
    const engine::render::TextureAtlas* atlas = _atlas.get();
    auto findSprite = [atlas](std::string_view name) { return atlas ? atlas->Find(name) : nullptr; };
    if (auto* render = world.GetSystem<engine::render::RenderSystem>()) render->SetSpriteSource(findSprite);
    if (auto* ui = world.GetSystem<engine::ui::UiSystem>()) ui->SetSpriteSource(findSprite);

    if (auto folder = content.Resolve(ANIMATORS_FOLDER)) _animators.LoadFolder(folder->string());
    if (auto* animation = world.GetSystem<engine::animation::AnimationSystem>())
        animation->SetContent([this](const std::string& name) { return _animators.Find(name); }, atlas);
}

} // namespace Tamblor::Code::Infrastructure
