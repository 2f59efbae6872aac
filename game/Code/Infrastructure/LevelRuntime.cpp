#include "Code/Infrastructure/LevelRuntime.h"

#include "Code/Infrastructure/Saving/BlueprintObjectsWriter/LevelBox.h"
#include "Code/Runtime/Environment/DustSpawner.h"
#include "Code/Runtime/Environment/LevelCamera.h"
#include "Code/Runtime/Environment/MapRotator.h"
#include "Input/PlayerInput.h"

#include "engine/animation/AnimationComponents.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ContentRoot.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureAtlas.h"
#include "engine/tilemap/TileMapComponents.h"
#include "engine/tween/TweenSystem.h"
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
}

void InstallLevelSystems(engine::World& world, const engine::assets::ContentRoot& content) {
    engine::tween::TweenSystem::Install(world);
    if (!world.GetSystem<engine::animation::AnimationSystem>())
        world.AddSystem<engine::animation::AnimationSystem>(engine::SystemOrder::Animation);
    if (!world.GetSystem<engine::physics::PhysicsWorld>()) {
        auto& physics = world.AddSystem<engine::physics::PhysicsWorld>(engine::SystemOrder::Physics);
        std::string error;
        auto path = content.Resolve(LevelArt::LAYERS_FILE);
        auto matrix = path ? engine::physics::CollisionMatrix::LoadFile(path->string(), error) : std::nullopt;
        if (matrix) physics.SetMatrix(*matrix);
        else engine::Log::Error("{}: {}; every layer collides with every other", content.DisplayName(LevelArt::LAYERS_FILE), error);
    }
}

LevelArt::LevelArt() = default;
LevelArt::~LevelArt() = default;

void LevelArt::Load(engine::World& world, const engine::assets::ContentRoot& content, const std::string& generatedFolder) {
    if (auto* render = world.GetSystem<engine::render::RenderSystem>()) {
        std::string error;
        const float scale = engine::render::TextureAtlas::ChooseScale(render->GetCamera().PixelsPerUnit(), 64);
        _atlas = engine::render::TextureAtlas::Load(render->GetRenderer(), generatedFolder + "/" + ATLAS_FILE, scale, error);
        if (!_atlas) engine::Log::Error("The art cannot be drawn: {}", error);
    }
    const engine::render::TextureAtlas* atlas = _atlas.get();
    auto findSprite = [atlas](std::string_view name) { return atlas ? atlas->Find(name) : nullptr; };
    if (auto* render = world.GetSystem<engine::render::RenderSystem>()) render->SetSpriteSource(findSprite);
    if (auto* ui = world.GetSystem<engine::ui::UiSystem>()) ui->SetSpriteSource(findSprite);

    if (auto folder = content.Resolve(ANIMATORS_FOLDER)) _animators.LoadFolder(folder->string());
    for (const std::string& e : _animators.Errors()) engine::Log::Error("{}", e);
    if (auto* animation = world.GetSystem<engine::animation::AnimationSystem>())
        animation->SetContent([this](const std::string& name) { return _animators.Find(name); }, atlas);
}

} // namespace Tamblor::Code::Infrastructure
