#pragma once
#include "engine/core/Math.h"
#include "engine/core/Node.h"

namespace Tamblor::Code::Runtime::Player {
class PlayerCharacter;
}

namespace Tamblor::Code::Infrastructure::Services::PlayerFactory {

/// Creates the player character and the enemies of a level from the static data's templates.
/// Each returns nullptr when its template cannot be used.
class ICharactersFactory {
public:
    virtual ~ICharactersFactory() = default;
    /// At (x, y, 0), initialised with the static data, under the map rotator's characters parent; the
    /// template root's PlayerCharacter.
    virtual Runtime::Player::PlayerCharacter* CreatePlayer(engine::Vec2 position) = 0;
    /// At the world position, under the map rotator's characters parent; the new enemy's node.
    virtual engine::Node* CreateEnemy(engine::Vec3 position) = 0;
};

} // namespace Tamblor::Code::Infrastructure::Services::PlayerFactory
