#pragma once
#include "engine/core/Node.h"

#include <optional>
#include <vector>

namespace Tamblor::Code::Runtime::Environment {
class MapRotator;
}
namespace Tamblor::Code::UI::Components {
class PlayerHUD;
class BoostersHUD;
} // namespace Tamblor::Code::UI::Components
namespace Tamblor::Code::Runtime::Player {
class PlayerCharacter;
}
namespace Tamblor::Code::Runtime::Systems::GameProcess {
class LevelBalance;
class WinLoseTracker;
class CollectablesTracker;
} // namespace Tamblor::Code::Runtime::Systems::GameProcess

namespace Tamblor::Code::Infrastructure::Services::SceneContext {

/// Project-wide registry of the current level's objects. Each level's scene context component writes its
/// entries while the level is injected; the level-loading state adds the character it spawns. Entries are
/// never cleared: they refer to the current level only between its registration and the next scene change.
/// Each reads as none once its object has been destroyed.
class ISceneContextService {
public:
    virtual ~ISceneContextService() = default;

    virtual engine::Node* PlayerSpawnPoint() const = 0;
    /// The spawned character.
    virtual Runtime::Player::PlayerCharacter* PlayerCharacter() const = 0;
    /// None when the level has no spawn-point parent; otherwise its children (possibly none).
    virtual std::optional<std::vector<engine::Node*>> EnemySpawnPoints() const = 0;
    virtual Runtime::Environment::MapRotator* MapRotator() const = 0;
    virtual UI::Components::PlayerHUD* PlayerHUD() const = 0;
    virtual UI::Components::BoostersHUD* BoostersHUD() const = 0;

    virtual void SetPlayerSpawnPoint(engine::Node* playerSpawnPoint) = 0;
    virtual void SetEnemySpawnPoints(std::optional<std::vector<engine::Node*>> enemySpawnPoints) = 0;
    virtual void SetMapRotator(Runtime::Environment::MapRotator* level) = 0;
    virtual void SetPlayerHUD(UI::Components::PlayerHUD* playerHUD) = 0;
    virtual void SetBoostersHUD(UI::Components::BoostersHUD* boostersHUD) = 0;
    virtual void SetPlayerCharacter(Runtime::Player::PlayerCharacter* player) = 0;

    // The level's puzzle and outcome logic.
    virtual Runtime::Systems::GameProcess::LevelBalance* LevelBalance() const = 0;
    virtual Runtime::Systems::GameProcess::WinLoseTracker* WinLoseTracker() const = 0;
    virtual Runtime::Systems::GameProcess::CollectablesTracker* CollectablesTracker() const = 0;
    virtual void SetWinLose(Runtime::Systems::GameProcess::WinLoseTracker* winLoseTracker) = 0;
    virtual void SetLevelBalance(Runtime::Systems::GameProcess::LevelBalance* levelBalance) = 0;
    virtual void SetCollectablesTracker(Runtime::Systems::GameProcess::CollectablesTracker* collectablesTracker) = 0;
};

} // namespace Tamblor::Code::Infrastructure::Services::SceneContext
