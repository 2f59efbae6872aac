#pragma once
#include "Code/Infrastructure/Services/SceneContext/ISceneContextService.h"

#include "engine/core/Handle.h"

namespace Tamblor::Code::Infrastructure::Services::SceneContext {

class SceneContextService final : public ISceneContextService {
public:
    engine::Node* PlayerSpawnPoint() const override { return _playerSpawnPoint.Get(); }
    Runtime::Player::PlayerCharacter* PlayerCharacter() const override;
    std::optional<std::vector<engine::Node*>> EnemySpawnPoints() const override;
    Runtime::Environment::MapRotator* MapRotator() const override;

    void SetPlayerSpawnPoint(engine::Node* playerSpawnPoint) override { _playerSpawnPoint = playerSpawnPoint; }
    void SetEnemySpawnPoints(std::optional<std::vector<engine::Node*>> enemySpawnPoints) override;
    void SetMapRotator(Runtime::Environment::MapRotator* level) override;
    void SetPlayerCharacter(Runtime::Player::PlayerCharacter* player) override;

private:
    engine::Handle<engine::Node> _playerSpawnPoint;
    engine::Handle<engine::Component> _playerCharacter;
    std::optional<std::vector<engine::Handle<engine::Node>>> _enemySpawnPoints;
    engine::Handle<engine::Component> _mapRotator;
};

} // namespace Tamblor::Code::Infrastructure::Services::SceneContext
