#pragma once
#include "Code/Infrastructure/Services/SceneContext/ISceneContextService.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/di/Injectable.h"

namespace Tamblor::Code::Infrastructure::Services::SceneContext {

/// One per level scene: registers the scene's objects while the scene is injected, so they are known
/// before any of the level's components starts.
class SceneContextComponent final : public engine::Component, public engine::di::Injectable<SceneContextComponent> {
public:
    void Construct(ISceneContextService& sceneContextService);

    static void DescribeFields(engine::assets::ComponentType<SceneContextComponent>& type);

private:
    void InitSceneContext();
    void InitEnemySpawnPoints();

    ISceneContextService* _sceneContextService = nullptr;
    engine::Handle<engine::Node> _playerSpawnPoint;
    Runtime::Environment::MapRotator* _mapRotator = nullptr;
    engine::Handle<engine::Node> _enemySpawnPointsParent;
    UI::Components::PlayerHUD* _playerHUD = nullptr;
    UI::Components::BoostersHUD* _boostersHUD = nullptr;
    Runtime::Systems::GameProcess::WinLoseTracker* winLoseTracker = nullptr;
    Runtime::Systems::GameProcess::LevelBalance* _levelBalance = nullptr;
    Runtime::Systems::GameProcess::CollectablesTracker* collectablesTracker = nullptr;
};

} // namespace Tamblor::Code::Infrastructure::Services::SceneContext
