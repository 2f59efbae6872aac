/*
 * Declares the registry that holds the current level's objects by handle and hands them out as
 * plain pointers. Setters replace an entry and getters resolve it at the moment of the call, so a
 * result may be null and should not be kept across scene changes. Nothing is owned here.
 */
#pragma once
#include "Code/Infrastructure/Services/SceneContext/ISceneContextService.h"

#include "engine/core/Handle.h"

namespace Tamblor::Code::Infrastructure::Services::SceneContext {

class SceneContextService final : public ISceneContextService {
public:
    // Can stay inline because the handle already has the node type and needs no cast.
    engine::Node* PlayerSpawnPoint() const override { return _playerSpawnPoint.Get(); }
    Runtime::Player::PlayerCharacter* PlayerCharacter() const override;
    std::optional<std::vector<engine::Node*>> EnemySpawnPoints() const override;
    Runtime::Environment::MapRotator* MapRotator() const override;
    UI::Components::PlayerHUD* PlayerHUD() const override;
    UI::Components::BoostersHUD* BoostersHUD() const override;

    void SetPlayerSpawnPoint(engine::Node* playerSpawnPoint) override { _playerSpawnPoint = playerSpawnPoint; }
    void SetEnemySpawnPoints(std::optional<std::vector<engine::Node*>> enemySpawnPoints) override;
    void SetMapRotator(Runtime::Environment::MapRotator* level) override;
    void SetPlayerHUD(UI::Components::PlayerHUD* playerHUD) override;
    void SetBoostersHUD(UI::Components::BoostersHUD* boostersHUD) override;
    void SetPlayerCharacter(Runtime::Player::PlayerCharacter* player) override;

    Runtime::Systems::GameProcess::LevelBalance* LevelBalance() const override;
    Runtime::Systems::GameProcess::WinLoseTracker* WinLoseTracker() const override;
    Runtime::Systems::GameProcess::CollectablesTracker* CollectablesTracker() const override;
    void SetWinLose(Runtime::Systems::GameProcess::WinLoseTracker* winLoseTracker) override;
    void SetLevelBalance(Runtime::Systems::GameProcess::LevelBalance* levelBalance) override;
    void SetCollectablesTracker(Runtime::Systems::GameProcess::CollectablesTracker* collectablesTracker) override;

private:
    engine::Handle<engine::Node> _playerSpawnPoint;
    // Held as the base component type, so this header gets by with the forward declarations of the
    // concrete classes. Only the matching setter may write such a handle, or the getter's cast
    // would be wrong.
    engine::Handle<engine::Component> _playerCharacter;
    // An empty optional means the level has no spawn-point parent; an empty vector means it has
    // one without points. Each node has its own handle, so one can vanish without affecting the
    // rest.
    std::optional<std::vector<engine::Handle<engine::Node>>> _enemySpawnPoints;
    engine::Handle<engine::Component> _mapRotator;
    engine::Handle<engine::Component> _playerHUD;
    engine::Handle<engine::Component> _boostersHUD;
    engine::Handle<engine::Component> _levelBalance;
    engine::Handle<engine::Component> _winLoseTracker;
    engine::Handle<engine::Component> _collectablesTracker;
};

} // namespace Tamblor::Code::Infrastructure::Services::SceneContext
