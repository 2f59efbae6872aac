#include "Code/Infrastructure/Services/SceneContext/SceneContextService.h"

#include "Code/Runtime/Environment/MapRotator.h"
#include "Code/UI/Components/PlayerHUD.h"

namespace Tamblor::Code::Infrastructure::Services::SceneContext {

std::optional<std::vector<engine::Node*>> SceneContextService::EnemySpawnPoints() const {
    if (!_enemySpawnPoints) return std::nullopt;
    std::vector<engine::Node*> points;
    for (auto& handle : *_enemySpawnPoints)
        if (engine::Node* node = handle.Get()) points.push_back(node);
    return points;
}

void SceneContextService::SetEnemySpawnPoints(std::optional<std::vector<engine::Node*>> enemySpawnPoints) {
    if (!enemySpawnPoints) {
        _enemySpawnPoints.reset();
        return;
    }
    _enemySpawnPoints.emplace(enemySpawnPoints->begin(), enemySpawnPoints->end());
}

Runtime::Environment::MapRotator* SceneContextService::MapRotator() const {
    return static_cast<Runtime::Environment::MapRotator*>(_mapRotator.Get());
}

void SceneContextService::SetMapRotator(Runtime::Environment::MapRotator* level) { _mapRotator = level; }

UI::Components::PlayerHUD* SceneContextService::PlayerHUD() const {
    return static_cast<UI::Components::PlayerHUD*>(_playerHUD.Get());
}

void SceneContextService::SetPlayerHUD(UI::Components::PlayerHUD* playerHUD) { _playerHUD = playerHUD; }

} // namespace Tamblor::Code::Infrastructure::Services::SceneContext
