#pragma once
#include "engine/core/Node.h"

#include <optional>
#include <vector>

namespace Tamblor::Code::Runtime::Environment {
class MapRotator;
}
namespace Tamblor::Code::UI::Components {
class PlayerHUD;
}

namespace Tamblor::Code::Infrastructure::Services::SceneContext {

/// Project-wide registry of the current level's objects. Each level's scene context component writes its
/// entries while the level is injected; the level-loading state adds the character it spawns. Entries are
/// never cleared: they refer to the current level only between its registration and the next scene change.
/// Each reads as none once its object has been destroyed.
class ISceneContextService {
public:
    virtual ~ISceneContextService() = default;

    virtual engine::Node* PlayerSpawnPoint() const = 0;
    /// The spawned character's node.
    virtual engine::Node* PlayerCharacter() const = 0;
    /// None when the level has no spawn-point parent; otherwise its children (possibly none).
    virtual std::optional<std::vector<engine::Node*>> EnemySpawnPoints() const = 0;
    virtual Runtime::Environment::MapRotator* MapRotator() const = 0;
    virtual UI::Components::PlayerHUD* PlayerHUD() const = 0;

    virtual void SetPlayerSpawnPoint(engine::Node* playerSpawnPoint) = 0;
    virtual void SetEnemySpawnPoints(std::optional<std::vector<engine::Node*>> enemySpawnPoints) = 0;
    virtual void SetMapRotator(Runtime::Environment::MapRotator* level) = 0;
    virtual void SetPlayerHUD(UI::Components::PlayerHUD* playerHUD) = 0;
    virtual void SetPlayerCharacter(engine::Node* player) = 0;
};

} // namespace Tamblor::Code::Infrastructure::Services::SceneContext
