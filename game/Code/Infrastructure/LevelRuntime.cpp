#include "Code/Infrastructure/LevelRuntime.h"

#include "Code/Infrastructure/Saving/BlueprintObjectsWriter/LevelBox.h"
#include "Code/Runtime/Components/CharacterComponents.h"
#include "Code/Runtime/Environment/DustSpawner.h"
#include "Code/Infrastructure/Services/Accessibility/IAccessibilityService.h"
#include "Code/Runtime/Environment/LevelCamera.h"
#include "Code/Runtime/Enemy/EnemyComponents.h"
#include "Code/Runtime/Environment/MapRotator.h"
#include "Code/Runtime/Systems/GameProcess/PuzzleComponents.h"
#include "Code/Runtime/Environment/Tools/ConcreteComponents.h"
#include "Code/Runtime/Sound/SoundComponents.h"
#include "Code/Runtime/Tutorial/TutorialComponents.h"
#include "Input/PlayerInput.h"

#include "engine/animation/AnimationComponents.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ContentRoot.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureAtlas.h"
#include "engine/tilemap/TileMapComponents.h"
#include "engine/ui/UiSystem.h"

namespace Tamblor::Code::Infrastructure {

void RegisterLevelComponents(engine::assets::ComponentRegistry& registry) {
    engine::render::RegisterRenderComponents(registry);
    engine::animation::RegisterAnimationComponents(registry);
    engine::tilemap::RegisterTileMapComponents(registry);
    registry.Register<Runtime::Environment::MapRotator>("MapRotator");
    registry.Register<Runtime::Environment::DustSpawner>("DustSpawner");
    registry.Register<Runtime::Environment::LevelCamera>("LevelCamera");
    registry.Register<Saving::BlueprintObjectsWriter::LevelBox>("LevelBox");
    Runtime::Components::RegisterCharacterComponents(registry);
    Runtime::Systems::GameProcess::RegisterPuzzleComponents(registry);
    Runtime::Sound::RegisterSoundComponents(registry);
    Runtime::Environment::Tools::RegisterConcreteComponents(registry);
    Runtime::Enemy::RegisterEnemyComponents(registry);
    Runtime::Tutorial::RegisterTutorialComponents(registry);
}

LevelArt::LevelArt() = default;
LevelArt::~LevelArt() = default;

void LevelArt::Load(engine::World& world, const engine::assets::ContentRoot& content, const std::string& generatedFolder) {
    if (auto* render = world.GetSystem<engine::render::RenderSystem>()) {
        std::string error;
        // The smallest page until the camera that draws the level asks for more: no camera frames a
        // level yet, and a page loaded for the default view would be thrown away.
        // Its pixels decode while the game boots: the first frames (the loading screen) draw none of it.
        _atlas = engine::render::TextureAtlas::Load(render->GetRenderer(), generatedFolder + "/" + ATLAS_FILE, 1, error, true);
        if (!_atlas) engine::Log::Error("The art cannot be drawn: {}", error);
        engine::render::TextureAtlas* atlas = _atlas.get();
        engine::render::Renderer* renderer = &render->GetRenderer();
        if (atlas)
            render->SetViewScaleListener([atlas, renderer](float pixelsPerUnit) {
                std::string pageError;
                if (!atlas->UsePage(*renderer, engine::render::TextureAtlas::ChooseScale(pixelsPerUnit, ATLAS_PIXELS_PER_UNIT), pageError))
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
