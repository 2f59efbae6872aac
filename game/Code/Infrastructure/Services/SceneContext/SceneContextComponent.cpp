/*
 * Hands the objects wired into a level scene to the project-wide scene context service. Injection
 * calls Construct, which stores the service and registers everything at once, so no later start
 * step is involved. The spawned player character is not among the entries, as it is not part of
 * the scene's wiring.
 */
#include "Code/Infrastructure/Services/SceneContext/SceneContextComponent.h"

#include "Code/Runtime/Environment/MapRotator.h"
#include "Code/UI/Components/BoostersHUD.h"
#include "Code/UI/Components/PlayerHUD.h"
#include "Code/Runtime/Systems/GameProcess/CollectablesTracker.h"
#include "Code/Runtime/Systems/GameProcess/LevelBalance.h"
#include "Code/Runtime/Systems/GameProcess/WinLoseTracker.h"

namespace Tamblor::Code::Infrastructure::Services::SceneContext {

// Binds each name in the scene data to a member. The names follow the members' spelling, two of
// them without a leading underscore, and the level template has to use exactly these.
void SceneContextComponent::DescribeFields(engine::assets::ComponentType<SceneContextComponent>& type) {
    type.Field("_playerSpawnPoint", &SceneContextComponent::_playerSpawnPoint)
        .Field("_mapRotator", &SceneContextComponent::_mapRotator)
        .Field("_enemySpawnPointsParent", &SceneContextComponent::_enemySpawnPointsParent)
        .Field("_playerHUD", &SceneContextComponent::_playerHUD)
        .Field("_boostersHUD", &SceneContextComponent::_boostersHUD)
        .Field("winLoseTracker", &SceneContextComponent::winLoseTracker)
        .Field("_levelBalance", &SceneContextComponent::_levelBalance)
        .Field("collectablesTracker", &SceneContextComponent::collectablesTracker);
}

void SceneContextComponent::Construct(ISceneContextService& sceneContextService) {
    // Must be set before InitSceneContext, which uses the pointer without a check.
    _sceneContextService = &sceneContextService;
    InitSceneContext();
}

void SceneContextComponent::InitSceneContext() {
    // Every entry is written, set or not, so nothing of the previous level survives.
    _sceneContextService->SetPlayerSpawnPoint(_playerSpawnPoint.Get());
    _sceneContextService->SetWinLose(winLoseTracker);
    _sceneContextService->SetMapRotator(_mapRotator);
    _sceneContextService->SetPlayerHUD(_playerHUD);
    _sceneContextService->SetBoostersHUD(_boostersHUD);
    _sceneContextService->SetLevelBalance(_levelBalance);
    _sceneContextService->SetCollectablesTracker(collectablesTracker);
    InitEnemySpawnPoints();
}

// Keeps two cases apart: without a parent node the entry is nullopt, while a parent with no
// children gives an empty list. Only direct children count, not deeper nodes. The pointers handed
// over do not own the nodes; the parent goes on owning them.
void SceneContextComponent::InitEnemySpawnPoints() {
    engine::Node* parent = _enemySpawnPointsParent.Get();
    if (!parent) {
        _sceneContextService->SetEnemySpawnPoints(std::nullopt);
        return;
    }
    std::vector<engine::Node*> points;
    for (auto& child : parent->Children()) points.push_back(child.get());
    _sceneContextService->SetEnemySpawnPoints(std::move(points));
}

} // namespace Tamblor::Code::Infrastructure::Services::SceneContext
