#pragma once
#include "Code/Infrastructure/Services/SceneContext/ISceneContextService.h"

#include "engine/core/Handle.h"

namespace Tamblor::Code::Infrastructure::Services::SceneContext {

class SceneContextService final : public ISceneContextService {
public:
    engine::Node* PlayerSpawnPoint() const override { return _playerSpawnPoint.Get(); }
    engine::Node* PlayerCharacter() const override { return _playerCharacter.Get(); }
    std::optional<std::vector<engine::Node*>> EnemySpawnPoints() const override;
    Runtime::Environment::MapRotator* MapRotator() const override;
    UI::Components::PlayerHUD* PlayerHUD() const override;

    void SetPlayerSpawnPoint(engine::Node* playerSpawnPoint) override { _playerSpawnPoint = playerSpawnPoint; }
    void SetEnemySpawnPoints(std::optional<std::vector<engine::Node*>> enemySpawnPoints) override;
    void SetMapRotator(Runtime::Environment::MapRotator* level) override;
    void SetPlayerHUD(UI::Components::PlayerHUD* playerHUD) override;
    void SetPlayerCharacter(engine::Node* player) override { _playerCharacter = player; }

private:
    engine::Handle<engine::Node> _playerSpawnPoint;
    engine::Handle<engine::Node> _playerCharacter;
    std::optional<std::vector<engine::Handle<engine::Node>>> _enemySpawnPoints;
    engine::Handle<engine::Component> _mapRotator;
    engine::Handle<engine::Component> _playerHUD;
};

} // namespace Tamblor::Code::Infrastructure::Services::SceneContext
